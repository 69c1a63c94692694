#!/usr/bin/env bash
# With "ProcZobr.dat": Novák's one detection shows 6 programs of the main list and 5 of the
# second.
set -e
. "$(dirname "$0")/../fixtures.sh"
client 'Novák' 'Jan' '12.03.1975' 197503121
results 197503121 '\x01\x01'
: > C/WooFqDaz9/ProcZobr.dat
results_date 197503121 1 '2026-12-10 11:00:00'
results_programs 197503121 1 1 1.1:1 22.22:2 333.333:3 4444.4444:4 55555.5:5 999999.999:6
results_value 197503121 1 1 72 1 6
results_programs 197503121 1 3 0.1:10 9.99:11 12:12 13:13 14:14
results_value 197503121 1 3 72 1 5
results_value 197503121 1 1 73 1 81
