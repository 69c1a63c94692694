#!/usr/bin/env bash
# The previous version's database is present, so the editor offers the import; the converter's
# data file of an earlier import is still there. The language is German.
set -e
mkdir -p C/NelvoTherapy/QDatabase C/WooFqDaz9
printf '%s\r\n' 'Stará' 'Data' '01.01.1950' | iconv -f UTF-8 -t CP1250 > C/WooFqDaz9/DatQData.txt
printf '\x02\x00\x00\x00' > C/WooFqDaz9/dLangv.dat
