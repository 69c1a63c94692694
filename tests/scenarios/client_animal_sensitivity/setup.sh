#!/usr/bin/env bash
# An animal's card and a person's card (code page 1250, CR LF); the stored sensitivity is 50.
set -e
. "$(dirname "$0")/../fixtures.sh"
mkdir -p C/WooFqDaz9
client 'Jezevčík' 'Alík' '01.05.2015' 201505011 A
client 'Novák' 'Jan' '12.03.1975' 197503121
printf '\x32' > C/WooFqDaz9/datC.dat
