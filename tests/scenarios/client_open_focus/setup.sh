#!/usr/bin/env bash
# Two clients with results (cards in code page 1250, CR LF); the last one, Novák, is reopened at
# start-up.
set -e
. "$(dirname "$0")/../fixtures.sh"
client 'Novák' 'Jan' '12.03.1975' 197503121
client 'Svoboda' 'Petr' '05.11.1960' 196011051
results 197503121
results 196011051
: > C/WooFqDaz9/datOpenLast.dat
text_file C/WooFqDaz9/AdresaAkt.txt 'C:\NelvoTherapy\QDBZ5\Novák Jan 12031975.txt'
