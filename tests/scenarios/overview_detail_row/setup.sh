#!/usr/bin/env bash
# Novák with 23 detections, each column's Detail choice stored as the scan stores it, a Double:
# halves round to even, and a choice that rounds to 0 names no detail.
set -e
. "$(dirname "$0")/../fixtures.sh"
. "$(dirname "$0")/../prep_fixtures.sh"
. "$(dirname "$0")/../overview_fixtures.sh"
overview_novak 23
results_value 197503121 1 2 73 1 7
results_value 197503121 2 2 73 1 0.4
results_value 197503121 3 2 73 1 2.5
results_value 197503121 21 2 73 1 3.5
results_value 197503121 22 2 73 1 1
results_value 197503121 23 2 73 1 6
