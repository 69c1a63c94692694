#!/usr/bin/env bash
# Novák with one detection made this morning with body detail 3 (hands): three programs in the
# main list, two second programs, one detail program; the follow-up program Tirsel marked, the
# Power program Lymfy not; colour Green with a Purple dose; list 1 marked.
set -e
. "$(dirname "$0")/../fixtures.sh"
client 'Novák' 'Jan' '12.03.1975' 197503121
results 197503121 '\x01\x01'
results_date 197503121 1 '2026-12-12 08:15:00'
results_programs 197503121 1 1 12.345:5 1234.5678:10 0.5:3
results_programs 197503121 1 3 7.83:4 150:6
results_programs 197503121 1 2 95.5:4
results_value 197503121 1 1 73 1 27
results_value 197503121 1 1 73 2 1
results_value 197503121 1 2 73 1 3
results_finding 197503121 1 3 50 1 4
results_finding 197503121 1 3 50 2 1
results_finding 197503121 1 3 52 1 9
results_finding 197503121 1 3 52 2 5
results_finding 197503121 1 3 52 3 1
