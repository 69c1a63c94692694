#!/usr/bin/env bash
# Novák with 23 detections; the first of each page has a product line.
set -e
. "$(dirname "$0")/../fixtures.sh"
. "$(dirname "$0")/../prep_fixtures.sh"
. "$(dirname "$0")/../overview_fixtures.sh"
overview_novak 23
results_findings 197503121 1 2 3:90
results_findings 197503121 11 2 4:85
results_findings 197503121 21 2 10:70
overview_state 197503121 23 30 3 70 80
