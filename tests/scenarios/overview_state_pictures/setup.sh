#!/usr/bin/env bash
set -e
. "$(dirname "$0")/../fixtures.sh"
. "$(dirname "$0")/../prep_fixtures.sh"
. "$(dirname "$0")/../overview_fixtures.sh"
overview_novak 7
a=0
for before in 100 80 79 70 69 65 64; do
  a=$((a + 1))
  overview_state 197503121 $a 30 $a $before $((before + a))
done
