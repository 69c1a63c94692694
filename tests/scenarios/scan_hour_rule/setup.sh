#!/usr/bin/env bash
. "$(dirname "$0")/../fixtures.sh"
. "$(dirname "$0")/../scan_fixtures.sh"
client 'Novák' 'Jan' '12.03.1975' 197503121
results 197503121 '\x01\x01'
poke C/WooFqDaz9/ClientDatFull/197503121.dat 8 'FREQ'
cp C/WooFqDaz9/ClientDatFull/197503121.dat before.dat
log_record C/WooFqDaz9/customer15.dat 197503121 '\xab\xaa\xaa\xaa\x0c\xa4\xe6\x40'
hour_log_day '\x00\x00\x00\x00\x00\xa4\xe6\x40'
log_record C/WooFqDaz9/DataHodAll.dat 197503121 '\xab\xaa\xaa\xaa\x0c\xa4\xe6\x40'
