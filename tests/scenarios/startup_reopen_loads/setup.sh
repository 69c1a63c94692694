#!/usr/bin/env bash
# The last session's client: its card, its results (2 detections, the second selected) and the
# file naming it, written in code page 1250 with CR LF; reopening the last client is switched on.
set -e
. "$(dirname "$0")/../fixtures.sh"
card 'C/NelvoTherapy/QDBZ5/Novák Jan K 12031975.txt' 'Novák' 'Jan' '12.03.1975' 'Dlouhá 12' '' '' '' '' \
  '01.12.2026' 'K' 'Novák Jan K 12031975' '' 'Novák Jan K 1975' 'FNovJK' '197503121' '+420603123456'
results 197503121 '\x02\x02'
text_file C/WooFqDaz9/AdresaAkt.txt 'C:\NelvoTherapy\QDBZ5\Novák Jan K 12031975.txt'
: > C/WooFqDaz9/datOpenLast.dat
