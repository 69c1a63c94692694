#!/usr/bin/env bash
. "$(dirname "$0")/../fixtures.sh"
. "$(dirname "$0")/../scan_fixtures.sh"
client 'Novák' 'Jan' '12.03.1975' 197503121
results 197503121 '\x01\x01'
log_record C/WooFqDaz9/customer15.dat 197503121 '\x55\x55\x55\x55\x0d\xa0\xe6\x40'
