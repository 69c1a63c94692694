#!/usr/bin/env bash
# With "ProcZobr.dat" the lists show percentages. Novák has three detections with the third
# selected; each holds its own programs.
set -e
. "$(dirname "$0")/../fixtures.sh"
client 'Novák' 'Jan' '12.03.1975' 197503121
results 197503121 '\x03\x03'
: > C/WooFqDaz9/ProcZobr.dat
results_date 197503121 1 '2026-12-10 11:00:00'
results_date 197503121 2 '2026-11-20 11:00:00'
results_date 197503121 3 '2026-11-01 11:00:00'
results_programs 197503121 1 1 1.1:1 22.22:2 333.333:3 4444.4444:4 55555.5:5
results_programs 197503121 1 3 0.1:10 9.99:11
results_programs 197503121 1 2 70:5 71:6
results_value 197503121 1 2 73 1 4
results_programs 197503121 2 1 2.2:2
results_programs 197503121 3 1 3.3:3
