#!/usr/bin/env bash
# Cards in code page 1250 with CR LF: one cut off after the birth date, one complete but with an
# empty results ident, one sound. The language is English. Copies outside the data folder keep the
# damaged cards as they were.
set -e
mkdir -p C/NelvoTherapy/QDBZ5 C/WooFqDaz9
cards=C/NelvoTherapy/QDBZ5
printf '%s\r\n' 'Dvořáková' 'Eva' '01.02.1980' | iconv -f UTF-8 -t CP1250 > "$cards/Dvořáková Eva 01021980.txt"
printf '%s\r\n' 'Svoboda' 'Petr' '05.11.1960' '' '' '' '' '' '01.12.2026' '' 'Svoboda Petr 05111960' '' \
  'Svoboda Petr 1960' 'FSvoP' '' '' '' '' '' '' '' '' '' '' '' |
  iconv -f UTF-8 -t CP1250 > "$cards/Svoboda Petr 05111960.txt"
printf '%s\r\n' 'Novák' 'Jan' '12.03.1975' '' '' '' '' '' '01.12.2026' '' 'Novák Jan 12031975' '' \
  'Novák Jan 1975' 'FNovJ' '197503121' '' '' '' '' '' '' '' '' '' '' |
  iconv -f UTF-8 -t CP1250 > "$cards/Novák Jan 12031975.txt"
cp "$cards/Dvořáková Eva 01021980.txt" before-short.txt
cp "$cards/Svoboda Petr 05111960.txt" before-empty-ident.txt
printf '\x01\x00\x00\x00' > C/WooFqDaz9/dLangv.dat
