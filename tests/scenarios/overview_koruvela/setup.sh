#!/usr/bin/env bash
# The Koruvela edition; Novák has two detections with product lines, supplements and chakras.
set -e
. "$(dirname "$0")/../fixtures.sh"
. "$(dirname "$0")/../prep_fixtures.sh"
. "$(dirname "$0")/../overview_fixtures.sh"
overview_pictures
mkdir -p C/WooFqDaz9 && : > C/WooFqDaz9/VtrNVTopen.DLL
client 'Novák' 'Jan' '12.03.1975' 197503121
results 197503121
overview_detections 197503121 2
for slot in 1 2; do
  overview_state 197503121 $slot 30 3 70 80
  results_supplements 197503121 $slot 31:95 32:70
  results_findings 197503121 $slot 5 1:85 2:82
  results_programs 197503121 $slot 1 1.5:3 2.5:4
done
results_findings 197503121 1 2 3:90 4:60
results_findings 197503121 2 2 7:88
results_pick 197503121 1 3 1 2
results_pick 197503121 1 4 2 3
results_q 197503121 1 77 5 0 0
