#!/usr/bin/env bash
ls -1 C/NelvoTherapy/QDBZ5 C/WooFqDaz9/ClientDatFull
# An empty results record: no detections, detection 1 selected.
stat -c %s C/WooFqDaz9/ClientDatFull/197503121.dat
od -A d -t u1 -N 2 C/WooFqDaz9/ClientDatFull/197503121.dat
