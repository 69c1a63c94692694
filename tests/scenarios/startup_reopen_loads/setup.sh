#!/usr/bin/env bash
# The last session's client: its card, its results (2 detections, the second selected) and the
# file naming it, written in code page 1250 with CR LF; reopening the last client is switched on.
set -e
mkdir -p C/NelvoTherapy/QDBZ5 C/WooFqDaz9/ClientDatFull
printf '%s\r\n' 'Novák' 'Jan' '12.03.1975' 'Dlouhá 12' '' '' '' '' '01.12.2026' 'K' \
  'Novák Jan K 12031975' '' 'Novák Jan K 1975' 'FNovJK' '197503121' '+420603123456' '' \
  '' '' '' '' '' '' '' '' | iconv -f UTF-8 -t CP1250 > 'C/NelvoTherapy/QDBZ5/Novák Jan K 12031975.txt'
head -c 908120 /dev/zero > C/WooFqDaz9/ClientDatFull/197503121.dat
printf '\x02\x02' | dd of=C/WooFqDaz9/ClientDatFull/197503121.dat conv=notrunc status=none
printf 'C:\\NelvoTherapy\\QDBZ5\\Novák Jan K 12031975.txt\r\n' | iconv -f UTF-8 -t CP1250 \
  > C/WooFqDaz9/AdresaAkt.txt
: > C/WooFqDaz9/datOpenLast.dat
