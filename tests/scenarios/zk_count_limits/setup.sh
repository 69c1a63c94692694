#!/usr/bin/env bash
# Novák's one detection: the main list shows 1 of its 3 programs (g = s + 2), the second list 2
# of its 5.
set -e
. "$(dirname "$0")/../fixtures.sh"
client 'Novák' 'Jan' '12.03.1975' 197503121
results 197503121 '\x01\x01'
results_date 197503121 1 '2026-12-10 11:00:00'
results_programs 197503121 1 1 1.5:3 2.5:4 10:5
results_counts 197503121 1 1 1 3 3
results_programs 197503121 1 3 100:10 200:20 300:30 400:40 500:50
results_counts 197503121 1 3 2 30 5
results_value 197503121 1 1 73 1 33
