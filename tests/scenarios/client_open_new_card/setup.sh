#!/usr/bin/env bash
# A client card as the editor writes it (code page 1250, CR LF) and no results file yet; the
# pathogen list is installed, so the client gets a pathogen file as well. The results editor's
# hand-over file of the last session goes with every load.
set -e
. "$(dirname "$0")/../fixtures.sh"
mkdir -p C/WooFqDaz9
card 'C/NelvoTherapy/QDBZ5/Novák Jan 12031975.txt' 'Novák' 'Jan' '12.03.1975' 'Dlouhá 12' \
  'Žďár nad Sázavou' 'alergie na pyl' '' '' '01.12.2026' '' 'Novák Jan 12031975' '' 'Novák Jan 1975' \
  'FNovJ' '197503121' '+420603123456' 'jan.novak@example.cz'
: > C/WooFqDaz9/DBlockPtg.dat
: > C/WooFqDaz9/qFqEdit.dat
