#!/usr/bin/env bash
. "$(dirname "$0")/../fixtures.sh"
. "$(dirname "$0")/../scan_fixtures.sh"
results_head 197503121
stat -c '%n %s' C/WooFqDaz9/customer15.dat C/WooFqDaz9/DataHodAll.dat C/WooFqDaz9/DataHodNow.dat
crlf < C/WooFqDaz9/DataHodinovka.dat
# Detection 1 as stored, by the byte offsets of the record: list 1 entries 1 and 2, its entries
# 71..73 (shown count and minutes, drawn count and minutes, total time), list 3 entries 1 and 2
# and its entry 71.
f=C/WooFqDaz9/ClientDatFull/197503121.dat
for at in 8 24 1128 1144 1160 2344 2360 3464; do
  echo "@$at: $(od -An -tf8 -j$at -N16 $f | tr -s ' ')"
done
