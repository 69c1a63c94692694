#!/usr/bin/env bash
ls -1 C/NelvoTherapy/QDBZ5 C/WooFqDaz9/ClientDatFull
iconv -f CP1250 -t UTF-8 "C/NelvoTherapy/QDBZ5/Novák Jan 12031975.txt" | tr -d '\r' | cat -n
# The results file is left as it was.
stat -c '%s %Y' C/WooFqDaz9/ClientDatFull/197503121.dat
