#!/usr/bin/env bash
# The reopened client's results show the newest detection; the files name the client in code
# page 1250 with CR LF.
. "$(dirname "$0")/../fixtures.sh"
od -An -tu1 -N 4 C/WooFqDaz9/ClientDatFull/197503121.dat
for f in AdresaAkt.txt AdresaAktFQT.txt DatKlCest.txt; do
  echo "$f: $(iconv -f CP1250 -t UTF-8 "C/WooFqDaz9/$f" | crlf)"
done
