#!/usr/bin/env bash
# One detection whose 13 shown main programs fall, by rank: 613.8 and 600.0 kHz into the last two
# bars, 105.5 (rank 3) and 108 (rank 12) into one band, 9.999 into the first bar, 350.25 (rank
# 11) alone, 0.5 below every bar; two generated programs beyond them are not drawn. No programs
# in Hz, no detail list.
set -e
. "$(dirname "$0")/../fixtures.sh"
. "$(dirname "$0")/../graph_fixtures.sh"
graph_pictures
graph_novak 1
results_programs 197503121 1 1 613.8:1 600:1 105.5:1 9.999:1 20.5:1 33:1 250:1 301:1 455.5:1 500:1 \
  350.25:1 108:1 0.5:1 120:1 130:1
results_counts 197503121 1 1 13 13 15
cp C/WooFqDaz9/ClientDatFull/197503121.dat before.dat
