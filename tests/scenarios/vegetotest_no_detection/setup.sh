#!/usr/bin/env bash
. "$(dirname "$0")/../fixtures.sh"
client 'Novák' 'Jan' '12.03.1975' 197503121
results 197503121
: > C/WooFqDaz9/datvegeTXT.dat
