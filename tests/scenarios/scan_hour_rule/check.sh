#!/usr/bin/env bash
. "$(dirname "$0")/../fixtures.sh"
. "$(dirname "$0")/../scan_fixtures.sh"
cmp before.dat C/WooFqDaz9/ClientDatFull/197503121.dat && echo "results unchanged"
stat -c '%n %s' C/WooFqDaz9/customer15.dat C/WooFqDaz9/DataHodAll.dat
