#!/usr/bin/env bash
# Four detections with 0, 1, 2 and 4 shown programs in Hz (a fifth generated beyond them) and one
# main program each.
set -e
. "$(dirname "$0")/../fixtures.sh"
. "$(dirname "$0")/../overview_fixtures.sh"
. "$(dirname "$0")/../graph_fixtures.sh"
overview_pictures
graph_pictures
graph_novak 4
hz=(9.5:1 120.25:1 3.75:1 1000:1 0.125:1)
a=0
for shown in 0 1 2 4; do
  a=$((a + 1))
  results_programs 197503121 $a 1 250:5
  results_programs 197503121 $a 3 "${hz[@]}"
  results_counts 197503121 $a 3 $shown $shown 5
done
