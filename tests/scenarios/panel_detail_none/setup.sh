#!/usr/bin/env bash
# Novák's one detection, of 1 December, was made without a body detail; list 2 nevertheless holds
# a program and its mark, which the panel must not show.
set -e
. "$(dirname "$0")/../fixtures.sh"
client 'Novák' 'Jan' '12.03.1975' 197503121
results 197503121 '\x01\x01'
results_date 197503121 1 '2026-12-01 16:45:00'
results_programs 197503121 1 1 2.5:7 33.333:8
results_programs 197503121 1 3 1000:12
results_programs 197503121 1 2 95.5:4
results_value 197503121 1 2 73 2 1
results_value 197503121 1 1 73 1 27
results_finding 197503121 1 3 52 1 18
results_finding 197503121 1 3 52 2 12
results_finding 197503121 1 3 53 3 1
results_finding 197503121 1 3 50 1 7
