#!/usr/bin/env bash
# The new results file: no detections, detection 1 selected, every date the time of the load;
# the pathogen file all zero; the files naming the open client in code page 1250 with CR LF.
. "$(dirname "$0")/../fixtures.sh"
dat=C/WooFqDaz9/ClientDatFull/197503121.dat
dtt=C/WooFqDaz9/ClientDatFull/197503121.dtt
ls C/WooFqDaz9 C/WooFqDaz9/ClientDatFull
stat -c '%n %s' "$dat" "$dtt"
od -An -tu1 -N 8 "$dat"
for slot in 1 70; do
  LC_ALL=C printf 'date %s %.4f\n' "$slot" "$(od -An -tf8 -j $((907560 + 8 * (slot - 1))) -N 8 "$dat")"
done
cmp <(tail -c +9 "$dat" | head -c 907552) <(head -c 907552 /dev/zero) && echo 'findings all zero'
cmp "$dtt" <(head -c 1680000 /dev/zero) && echo 'pathogens all zero'
for f in AdresaAkt.txt AdresaAktFQT.txt DatKlCest.txt; do
  echo "$f: $(iconv -f CP1250 -t UTF-8 "C/WooFqDaz9/$f" | crlf)"
done
