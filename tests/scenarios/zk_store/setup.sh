#!/usr/bin/env bash
# Novák's one detection with the detail list of the neck: main list 2 of 4 programs, second list
# 1 of 3, detail list 1 of 2. A copy outside the data folder keeps the file as it was.
set -e
. "$(dirname "$0")/../fixtures.sh"
client 'Novák' 'Jan' '12.03.1975' 197503121
results 197503121 '\x01\x01'
results_date 197503121 1 '2026-12-10 11:00:00'
results_programs 197503121 1 1 1.5:3 2.5:4 10:5 20:6
results_counts 197503121 1 1 2 7 4
results_programs 197503121 1 3 100:10 200:20 300:30
results_counts 197503121 1 3 1 10 3
results_programs 197503121 1 2 50:1 60:2
results_counts 197503121 1 2 1 1 2
results_value 197503121 1 2 73 1 2
results_value 197503121 1 1 73 1 18
cp C/WooFqDaz9/ClientDatFull/197503121.dat before.dat
