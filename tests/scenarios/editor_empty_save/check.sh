#!/usr/bin/env bash
# The default list font removes its file; no export record.
for f in datZoomAdd.dat qFqEdit.dat; do
  if [ -e "C/WooFqDaz9/$f" ]; then echo "$f: $(od -An -tu1 "C/WooFqDaz9/$f" | tr -d ' ')"; else echo "$f: none"; fi
done
