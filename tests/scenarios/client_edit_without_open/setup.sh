#!/usr/bin/env bash
# The card of Novák Jan (code page 1250, CR LF, 25 lines) and his empty results file.
set -e
. "$(dirname "$0")/../fixtures.sh"
novak_full
results 197503121
