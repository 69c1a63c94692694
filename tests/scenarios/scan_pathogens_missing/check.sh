#!/usr/bin/env bash
. "$(dirname "$0")/../fixtures.sh"
. "$(dirname "$0")/../scan_fixtures.sh"
cmp before.dat C/WooFqDaz9/ClientDatFull/197503121.dat && echo "results unchanged"
cmp before.dtt C/WooFqDaz9/ClientDatFull/197503121.dtt && echo "pathogens unchanged"
# The logs count no detection: the client's next scan today is a full one.
stat -c '%n %s' C/WooFqDaz9/customer15.dat
ls C/WooFqDaz9 | grep -c DataHod
