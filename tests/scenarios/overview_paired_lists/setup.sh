#!/usr/bin/env bash
# Novák with one detection whose product lines and burdens are long enough to scroll, and their
# percentages shown.
set -e
. "$(dirname "$0")/../fixtures.sh"
. "$(dirname "$0")/../prep_fixtures.sh"
. "$(dirname "$0")/../overview_fixtures.sh"
overview_novak 1
results_findings 197503121 1 1 1:99 2:97 3:95 4:93 5:91 6:89 7:87 8:85 9:83 10:81 11:79 12:77 13:75 14:73 15:71 16:69
results_findings 197503121 1 2 1:95 2:91 3:87 4:83 5:79 6:75 7:71 8:67 9:63 10:60
: > C/WooFqDaz9/datZatPr.dat
