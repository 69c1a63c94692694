#!/usr/bin/env bash
# With "ProcZobr.dat": main programs 105.5 (the best of its band, rank 1), 101.25, 140 and
# 9.999 kHz; programs in Hz of one to four digits before the point.
set -e
. "$(dirname "$0")/../fixtures.sh"
. "$(dirname "$0")/../graph_fixtures.sh"
graph_pictures
graph_novak 1
: > C/WooFqDaz9/ProcZobr.dat
results_programs 197503121 1 1 105.5:5 101.25:5 140:5 9.999:5
results_programs 197503121 1 3 0.125:5 12.5:5 150.75:5 1234.5:5
