#!/usr/bin/env bash
# The extended edition (which offers deleting only the results) and Novák Jan, whose results
# file holds three detections with the second one selected.
set -e
mkdir -p C/NelvoTherapy/QDBZ5 C/WooFqDaz9/ClientDatFull
: > C/WooFqDaz9/RozsSWE.dat
printf '%s\r\n' "Novák" "Jan" "12.03.1975" "" "" "" "" "" "01.02.2026" "" "Novák Jan 12031975" "" \
  "Novák Jan 1975" "FNovJ" "197503121" "" "" "" "" "" "" "" "" "" "" |
  iconv -f UTF-8 -t CP1250 > "C/NelvoTherapy/QDBZ5/Novák Jan 12031975.txt"
head -c 908120 /dev/zero > C/WooFqDaz9/ClientDatFull/197503121.dat
printf '\x03\x02' | dd of=C/WooFqDaz9/ClientDatFull/197503121.dat conv=notrunc status=none
