#!/usr/bin/env bash
# Novák Jan with all his fields (code page 1250, CR LF) and his results; a copy of his card
# outside the data folder shows that nothing was written to it.
set -e
. "$(dirname "$0")/../fixtures.sh"
novak_full
results 197503121
cp 'C/NelvoTherapy/QDBZ5/Novák Jan 12031975.txt' before-card.txt
