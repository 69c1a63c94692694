#!/usr/bin/env bash
. "$(dirname "$0")/../fixtures.sh"
client 'Ivanov' 'Ivan' '12.03.1975' 197503121
results 197503121
: > C/WooFqDaz9/datvegeTXT.dat
printf '\x04\x00\x00\x00' > C/WooFqDaz9/dLangv.dat
