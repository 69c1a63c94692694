#!/usr/bin/env bash
. "$(dirname "$0")/../fixtures.sh"
. "$(dirname "$0")/../scan_fixtures.sh"
results_head 197503121
f=C/WooFqDaz9/ClientDatFull/197503121.dat
echo "vegetotest items stored: $(od -An -tu1 -j409441 -N1 $f | tr -d ' ')"
# Entries of the newest detection's own preparations (3 words each) that got a value.
echo "own preparations drawn: $(od -An -tu2 -v -w6 -j840000 -N12000 C/WooFqDaz9/ClientDatFull/197503121.dtt | awk '$2 > 0' | wc -l)"
wc -l < C/WooFqDaz9/datVTXT/197503121/DatVT1.dll
stat -c '%n %s' C/WooFqDaz9/datVTXT/197503121/DatVT0.dll
