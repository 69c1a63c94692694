#!/usr/bin/env bash
# The previous version's database is present, so the editor offers the import; the converter's
# data file of an earlier import is still there. The language is German.
set -e
. "$(dirname "$0")/../fixtures.sh"
mkdir -p C/NelvoTherapy/QDatabase
text_file C/WooFqDaz9/DatQData.txt 'Stará' 'Data' '01.01.1950'
printf '\x02\x00\x00\x00' > C/WooFqDaz9/dLangv.dat
