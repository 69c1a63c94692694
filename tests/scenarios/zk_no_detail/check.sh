#!/usr/bin/env bash
# Counts and minutes (entry 71) of lists 1, 3 and 2 and the total time, as stored.
f=C/WooFqDaz9/ClientDatFull/197503121.dat
value() {  # LIST ENTRY K
  od -An -tf8 -j $((8 + 1168 * ($1 - 1) + 16 * ($2 - 1) + 8 * ($3 - 1))) -N 8 "$f" | tr -d ' '
}
echo "size $(stat -c %s "$f")"
for l in 1 3 2; do echo "list $l: $(value "$l" 71 1) programs, $(value "$l" 71 2) min."; done
echo "total $(value 1 73 1)"
