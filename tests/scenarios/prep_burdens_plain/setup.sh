#!/usr/bin/env bash
set -e
. "$(dirname "$0")/../fixtures.sh"
. "$(dirname "$0")/../prep_fixtures.sh"
client 'Novák' 'Jan' '12.03.1975' 197503121
results 197503121 '\x01\x01'
results_date 197503121 1 '2026-12-10 11:00:00'
results_findings 197503121 1 1 5:95 0:0 12:81 3:60
