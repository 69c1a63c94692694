#!/usr/bin/env bash
. "$(dirname "$0")/../fixtures.sh"
. "$(dirname "$0")/../scan_fixtures.sh"
client 'Novák' 'Jan' '12.03.1975' 197503121
results 197503121 '\x01\x01'
head -c 1680000 /dev/zero > C/WooFqDaz9/ClientDatFull/197503121.dtt
: > C/WooFqDaz9/DBlockPtg.dat
cp C/WooFqDaz9/ClientDatFull/197503121.dat before.dat
cp C/WooFqDaz9/ClientDatFull/197503121.dtt before.dtt
