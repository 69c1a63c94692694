#!/usr/bin/env bash
# The extended edition (which offers deleting only the results) and Novák Jan, whose results
# file holds three detections with the second one selected.
set -e
. "$(dirname "$0")/../fixtures.sh"
mkdir -p C/WooFqDaz9
: > C/WooFqDaz9/RozsSWE.dat
card 'C/NelvoTherapy/QDBZ5/Novák Jan 12031975.txt' 'Novák' 'Jan' '12.03.1975' '' '' '' '' '' \
  '01.02.2026' '' 'Novák Jan 12031975' '' 'Novák Jan 1975' 'FNovJ' '197503121'
results 197503121 '\x03\x02'
