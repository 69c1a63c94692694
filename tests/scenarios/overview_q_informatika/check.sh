#!/usr/bin/env bash
# Q Informatika score and mark, then the marks of the two product lines.
f=C/WooFqDaz9/ClientDatFull/197503121.dat
for offset in 409272 409275 408969 408972; do od -An -tu1 -j $offset -N1 "$f" | tr -d ' '; done
