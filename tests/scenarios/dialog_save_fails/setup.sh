#!/usr/bin/env bash
# A folder where the switch file of preparation 33 would go.
mkdir -p C/WooFqDaz9/PrepSwich/DopButt33.dat
: > C/WooFqDaz9/PrepSwich/DopButt33.dat/inside
