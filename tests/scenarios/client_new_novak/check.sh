#!/usr/bin/env bash
ls -1 C/NelvoTherapy/QDBZ5 C/WooFqDaz9/ClientDatFull
# The card byte by byte: code page 1250, CR LF, 25 lines.
od -c "C/NelvoTherapy/QDBZ5/Novák Jan 12031975.txt"
# An empty results record: no detections, detection 1 selected.
stat -c %s C/WooFqDaz9/ClientDatFull/197503121.dat
od -A d -t u1 -N 2 C/WooFqDaz9/ClientDatFull/197503121.dat
