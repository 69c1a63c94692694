#!/usr/bin/env bash
# The export record: 70 entries of frequency, minutes and unit, then the count, the minutes and -3,
# and four reserved bytes; the editor's list font as one byte.
f=C/WooFqDaz9/qFqEdit.dat
echo "size $(stat -c %s "$f")"
for i in 1 2 3 4 70; do
  echo "entry $i: $(od -An -tf8 -j $((24 * (i - 1))) -N 24 "$f" | tr -s ' \n' ' ')"
done
echo "PC and reserved: $(od -An -td4 -j 1680 -N 16 "$f" | tr -s ' ')"
echo "list font: $(od -An -tu1 C/WooFqDaz9/datZoomAdd.dat | tr -d ' ')"
echo "temporary files: $(ls -a C/WooFqDaz9 | grep -c nvt-tmp)"
