#!/usr/bin/env bash
# Novák's one detection made without a body detail, yet with entries in the detail list: main
# list 2 of 3 programs, second list 1 of 2, detail list 1 of 4.
set -e
. "$(dirname "$0")/../fixtures.sh"
client 'Novák' 'Jan' '12.03.1975' 197503121
results 197503121 '\x01\x01'
results_date 197503121 1 '2026-12-10 11:00:00'
results_programs 197503121 1 1 1.5:3 2.5:4 10:5
results_counts 197503121 1 1 2 7 3
results_programs 197503121 1 3 100:10 200:20
results_counts 197503121 1 3 1 10 2
results_programs 197503121 1 2 50:1 60:2 70:3 80:4
results_counts 197503121 1 2 1 1 4
results_value 197503121 1 1 73 1 17
