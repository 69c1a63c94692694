#!/usr/bin/env bash
# The card of Novák Jan (code page 1250, CR LF, 25 lines), his empty results file and the
# other files of his ident.
set -e
. "$(dirname "$0")/../fixtures.sh"
novak_full
results 197503121
: > C/WooFqDaz9/ClientDatFull/197503121.dtt
: > C/WooFqDaz9/ClientDatFull/197503121.scp
