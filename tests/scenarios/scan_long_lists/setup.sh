#!/usr/bin/env bash
. "$(dirname "$0")/../fixtures.sh"
. "$(dirname "$0")/../scan_fixtures.sh"
client 'Novák' 'Jan' '12.03.1975' 197503121
results 197503121
printf '\x01\x00\x00\x00' > C/WooFqDaz9/dLangv.dat
: > C/WooFqDaz9/datvegeTXT.dat
text_file C/WooFqDaz9/Preparat.txt $(seq -f 'Prep%g' 1 5000)
text_file C/WooFqDaz9/datVTXT/197503121/DatVT0.dll $(seq -f 'Item%g' 1 100)
