#!/usr/bin/env bash
. "$(dirname "$0")/../fixtures.sh"
. "$(dirname "$0")/../scan_fixtures.sh"
results_head 197503121
# Every changed byte (positions from 1) lies in the programs of detection 1 or its date.
cmp -l before.dat C/WooFqDaz9/ClientDatFull/197503121.dat | awk '
  $1 >= 9 && $1 <= 5848 { programs++; next }
  $1 >= 907561 && $1 <= 907568 { date++; next }
  { other++ }
  END { printf "programs of detection 1: %s, date: %s, elsewhere: %d\n", (programs > 0 ? "changed" : "same"), (date > 0 ? "changed" : "same"), other }'
stat -c '%n %s' C/WooFqDaz9/customer15.dat C/WooFqDaz9/DataHodAll.dat
