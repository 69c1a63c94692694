#!/usr/bin/env bash
. "$(dirname "$0")/../fixtures.sh"
. "$(dirname "$0")/../scan_fixtures.sh"
client 'Novák' 'Jan' '12.03.1975' 197503121
results 197503121
mkdir -p C/NelvoTherapy
: > C/NelvoTherapy/CKontrol.txt
