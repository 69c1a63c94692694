#!/usr/bin/env bash
# The card of Novák Jan (code page 1250, CR LF, 25 lines), dated far back so that a rewrite
# would show, and his empty results file.
set -e
. "$(dirname "$0")/../fixtures.sh"
novak_full
results 197503121
touch -d @1577836800 "C/NelvoTherapy/QDBZ5/Novák Jan 12031975.txt"
