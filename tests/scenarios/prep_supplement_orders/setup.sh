#!/usr/bin/env bash
# Supplements stored with tied scores out of number order, one with score 0 and a 1000th entry
# with a score, which no order shows.
set -e
. "$(dirname "$0")/../fixtures.sh"
. "$(dirname "$0")/../prep_fixtures.sh"
client 'Novák' 'Jan' '12.03.1975' 197503121
results 197503121 '\x01\x01'
results_date 197503121 1 '2026-12-10 11:00:00'
results_supplements 197503121 1 35:90 33:80:1 31:80 32:0 34:70
results_supplement 197503121 1 1000 36 99
