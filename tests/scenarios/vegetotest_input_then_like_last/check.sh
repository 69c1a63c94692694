#!/usr/bin/env bash
. "$(dirname "$0")/../fixtures.sh"
. "$(dirname "$0")/../scan_fixtures.sh"
results_head 197503121
f=C/WooFqDaz9/ClientDatFull/197503121.dat
# List 4 of detections 1 (the walked one) and 2: its count, then item and percent of each entry.
for slot in 1 2; do
  base=$((408808 + 477 + (slot - 1) * 795))
  echo "detection $slot: $(od -An -tu1 -j$((base + 156)) -N1 $f | tr -d ' ') items:" \
    "$(od -An -tu1 -w3 -j$base -N9 $f | awk '{printf " %d=%d%%", $1, $2}')"
done
for n in 0 1 2; do
  echo "DatVT$n.dll:"
  iconv -f CP1250 -t UTF-8 C/WooFqDaz9/datVTXT/197503121/DatVT$n.dll | crlf
done
ls C/WooFqDaz9/LikeLast1.dat 2>&1 | sed 's/^ls: //'
