#!/usr/bin/env bash
# English texts; Novák's one detection, of 30 November, was made with body detail 1 (head).
set -e
. "$(dirname "$0")/../fixtures.sh"
mkdir -p C/WooFqDaz9
printf '\x01\x00\x00\x00' > C/WooFqDaz9/dLangv.dat
client 'Novák' 'Jan' '12.03.1975' 197503121
results 197503121 '\x01\x01'
results_date 197503121 1 '2026-11-30 10:00:00'
results_programs 197503121 1 1 12.345:5
results_programs 197503121 1 3 7.83:4
results_programs 197503121 1 2 95.5:4
results_value 197503121 1 2 73 1 1
results_finding 197503121 1 3 52 1 18
results_finding 197503121 1 3 52 2 1
results_finding 197503121 1 3 52 3 1
