#!/usr/bin/env bash
# The card of Novák Jan (code page 1250, CR LF, 25 lines) and his empty results file, dated
# far back so that a rewrite would show.
set -e
. "$(dirname "$0")/../fixtures.sh"
novak_full
results 197503121
touch -d @1577836800 C/WooFqDaz9/ClientDatFull/197503121.dat
