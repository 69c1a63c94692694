#!/usr/bin/env bash
# Every product line in the detection: Diochi with sub-headings, the herbal extracts without a
# product, Bach with its extension, a Joalis line without products.
set -e
. "$(dirname "$0")/../fixtures.sh"
. "$(dirname "$0")/../prep_fixtures.sh"
client 'Novák' 'Jan' '12.03.1975' 197503121
results 197503121 '\x01\x01'
results_date 197503121 1 '2026-12-10 11:00:00'
results_findings 197503121 1 2 10:95 9:90 2:85 3:80 5:75 1:0 6:70
results_q 197503121 1 0 4 1 0
results_pick 197503121 1 10 1 1
results_pick 197503121 1 10 3 2
results_pick 197503121 1 10 4 7
results_pick 197503121 1 2 1 3
results_pick 197503121 1 2 2 1
results_pick 197503121 1 2 4 5
results_pick 197503121 1 2 5 2
results_pick 197503121 1 5 1 2
results_pick 197503121 1 5 3 154
results_pick 197503121 1 6 1 19
results_pick 197503121 1 6 2 1
printf '\x02\x00\x00\x00' > C/WooFqDaz9/dLangv.dat
: > C/WooFqDaz9/PckPrep.dat
: > C/WooFqDaz9/ZobrVPrep.dat
