#!/usr/bin/env bash
# A person's card and an animal's card (code page 1250, CR LF); the stored sensitivity is 10,
# the language English.
set -e
. "$(dirname "$0")/../fixtures.sh"
mkdir -p C/WooFqDaz9
client 'Novák' 'Jan' '12.03.1975' 197503121
client 'Kočka' 'Micka' '20.06.2019' 201906201 A
printf '\x0a' > C/WooFqDaz9/datC.dat
printf '\x01\x00\x00\x00' > C/WooFqDaz9/dLangv.dat
