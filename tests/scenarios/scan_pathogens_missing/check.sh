#!/usr/bin/env bash
. "$(dirname "$0")/../fixtures.sh"
. "$(dirname "$0")/../scan_fixtures.sh"
cmp before.dat C/WooFqDaz9/ClientDatFull/197503121.dat && echo "results unchanged"
cmp before.dtt C/WooFqDaz9/ClientDatFull/197503121.dtt && echo "pathogens unchanged"
