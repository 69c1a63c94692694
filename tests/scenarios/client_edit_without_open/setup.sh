#!/usr/bin/env bash
# The card of Novák Jan (code page 1250, CR LF, 25 lines) and his empty results file.
set -e
mkdir -p C/NelvoTherapy/QDBZ5 C/WooFqDaz9/ClientDatFull
printf '%s\r\n' "Novák" "Jan" "12.03.1975" "Dlouhá 5" "Praha 1" "první návštěva" "" "" "01.02.2026" "" \
  "Novák Jan 12031975" "" "Novák Jan 1975" "FNovJ" "197503121" "+420123456789" "jan@novak.cz" \
  "" "" "" "" "" "" "" "" | iconv -f UTF-8 -t CP1250 > "C/NelvoTherapy/QDBZ5/Novák Jan 12031975.txt"
head -c 908120 /dev/zero > C/WooFqDaz9/ClientDatFull/197503121.dat
