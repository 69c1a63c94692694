#!/usr/bin/env bash
# The previous version's database is present, so the editor offers the import; one client card
# (code page 1250, CR LF) to have a client open.
set -e
. "$(dirname "$0")/../fixtures.sh"
mkdir -p C/NelvoTherapy/QDatabase
card 'C/NelvoTherapy/QDBZ5/Novák Jan 12031975.txt' 'Novák' 'Jan' '12.03.1975' '' '' '' '' '' \
  '01.12.2026' '' 'Novák Jan 12031975' '' 'Novák Jan 1975' 'FNovJ' '197503121'
