#!/usr/bin/env bash
# The Koruvela edition; Novák's detection has product lines, Dvořák's has none.
set -e
. "$(dirname "$0")/../fixtures.sh"
. "$(dirname "$0")/../prep_fixtures.sh"
mkdir -p C/WooFqDaz9 && : > C/WooFqDaz9/VtrNVTopen.DLL
client 'Novák' 'Jan' '12.03.1975' 197503121
client 'Dvořák' 'Petr' '01.02.1980' 198002011
for ident in 197503121 198002011; do
  results $ident '\x01\x01'
  results_date $ident 1 '2026-12-10 11:00:00'
  results_supplements $ident 1 31:95:1 32:70
  results_findings $ident 1 5 1:85 2:82:1
done
results_findings 197503121 1 2 3:90 4:60
results_pick 197503121 1 3 1 2
results_pick 197503121 1 4 2 3
results_q 197503121 1 77 5 0 0
results_q 198002011 1 0 6 1 0
