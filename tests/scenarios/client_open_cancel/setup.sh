#!/usr/bin/env bash
# One client card (code page 1250, CR LF).
set -e
mkdir -p C/NelvoTherapy/QDBZ5
printf '%s\r\n' 'Novák' 'Jan' '12.03.1975' '' '' '' '' '' '01.12.2026' '' 'Novák Jan 12031975' '' \
  'Novák Jan 1975' 'FNovJ' '197503121' '' '' '' '' '' '' '' '' '' '' |
  iconv -f UTF-8 -t CP1250 > 'C/NelvoTherapy/QDBZ5/Novák Jan 12031975.txt'
