#!/usr/bin/env bash
# The results file keeps its size; only the counts, minutes and total time of detection 1 moved.
f=C/WooFqDaz9/ClientDatFull/197503121.dat
value() {  # LIST ENTRY K
  od -An -tf8 -j $((8 + 1168 * ($1 - 1) + 16 * ($2 - 1) + 8 * ($3 - 1))) -N 8 "$f" | tr -d ' '
}
echo "size $(stat -c %s "$f")"
for l in 1 3 2; do echo "list $l: $(value "$l" 71 1) programs, $(value "$l" 71 2) min."; done
echo "total $(value 1 73 1)"
echo "bytes changed: $(cmp -l before.dat "$f" | wc -l)"
