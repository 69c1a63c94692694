#!/usr/bin/env bash
# Two clients with results: Novák holds 5 detections with detection 3 selected, Dvořáková none
# with 3 selected. A few bytes further in mark the content; copies outside the data folder keep
# the state before the run.
set -e
. "$(dirname "$0")/../fixtures.sh"
marked_results() {  # ident, first two bytes
  local f=C/WooFqDaz9/ClientDatFull/$1.dat
  results "$1" "$2\\x01"
  poke "$f" 8 'FREQ'
  poke "$f" 907560 'DATE'
  cp "$f" "before-$1.dat"
}
client 'Novák' 'Jan' '12.03.1975' 197503121
client 'Dvořáková' 'Eva' '01.02.1980' 198002011
marked_results 197503121 '\x05\x03'
marked_results 198002011 '\x00\x03'
