#!/usr/bin/env bash
# Novák's one detection with the detail list of the thorax: main list 3 of 6 programs, second
# list 1 of 4, detail list 2 of 3.
set -e
. "$(dirname "$0")/../fixtures.sh"
client 'Novák' 'Jan' '12.03.1975' 197503121
results 197503121 '\x01\x01'
results_date 197503121 1 '2026-12-10 11:00:00'
results_programs 197503121 1 1 1.5:3 2.5:4 10:5 20:6 30:7 40:8
results_counts 197503121 1 1 3 12 6
results_programs 197503121 1 3 100:10 200:20 300:30 400:40
results_counts 197503121 1 3 1 10 4
results_programs 197503121 1 2 50:1 60:2 70:3
results_counts 197503121 1 2 2 3 3
results_value 197503121 1 2 73 1 4
results_value 197503121 1 1 73 1 25
