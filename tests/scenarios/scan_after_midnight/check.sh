#!/usr/bin/env bash
. "$(dirname "$0")/../fixtures.sh"
. "$(dirname "$0")/../scan_fixtures.sh"
results_head 197503121
stat -c '%n %s' C/WooFqDaz9/customer15.dat C/WooFqDaz9/DataHodAll.dat
crlf < C/WooFqDaz9/DataHodinovka.dat
