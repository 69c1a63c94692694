#!/usr/bin/env bash
# Byte by byte against the files before the run (position from 1, old and new value in octal):
# of the file with detections only the selected detection changed, the other is untouched.
for ident in 197503121 198002011; do
  echo "$ident:"
  cmp -l "before-$ident.dat" "C/WooFqDaz9/ClientDatFull/$ident.dat"
done
ls C/WooFqDaz9/ClientDatFull
exit 0
