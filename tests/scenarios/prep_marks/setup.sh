#!/usr/bin/env bash
set -e
. "$(dirname "$0")/../fixtures.sh"
. "$(dirname "$0")/../prep_fixtures.sh"
client 'Novák' 'Jan' '12.03.1975' 197503121
results 197503121 '\x01\x01'
results_date 197503121 1 '2026-12-10 11:00:00'
results_supplements 197503121 1 31:95 32:70
results_findings 197503121 1 5 1:90 2:60
results_findings 197503121 1 2 3:90
results_q 197503121 1 0 2 0 0
