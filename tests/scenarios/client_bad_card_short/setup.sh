#!/usr/bin/env bash
# Cards in code page 1250 with CR LF: one cut off after the birth date, one complete but with an
# empty results ident, one sound. The language is English. Copies outside the data folder keep the
# damaged cards as they were.
set -e
. "$(dirname "$0")/../fixtures.sh"
mkdir -p C/WooFqDaz9
cards=C/NelvoTherapy/QDBZ5
text_file "$cards/Dvořáková Eva 01021980.txt" 'Dvořáková' 'Eva' '01.02.1980'
card "$cards/Svoboda Petr 05111960.txt" 'Svoboda' 'Petr' '05.11.1960' '' '' '' '' '' '01.12.2026' '' \
  'Svoboda Petr 05111960' '' 'Svoboda Petr 1960' 'FSvoP' ''
card "$cards/Novák Jan 12031975.txt" 'Novák' 'Jan' '12.03.1975' '' '' '' '' '' '01.12.2026' '' \
  'Novák Jan 12031975' '' 'Novák Jan 1975' 'FNovJ' '197503121'
cp "$cards/Dvořáková Eva 01021980.txt" before-short.txt
cp "$cards/Svoboda Petr 05111960.txt" before-empty-ident.txt
printf '\x01\x00\x00\x00' > C/WooFqDaz9/dLangv.dat
