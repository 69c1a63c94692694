#!/usr/bin/env bash
# Cards in code page 1250, CR LF: an animal with every field filled in and its results, and a
# person's card, complete but for its results ident (line 15), which is empty.
set -e
. "$(dirname "$0")/../fixtures.sh"
cards=C/NelvoTherapy/QDBZ5
card "$cards/Jezevčík Alík 01052015.txt" 'Jezevčík' 'Alík' '01.05.2015' 'Lesní 3' 'Brno' 'kulhá' \
  'vlevo' 'A' '01.12.2026' 'K' 'Jezevčík Alík 01052015' '' 'Jezevčík Alík 2015' 'FJezA' '201505011' \
  '+420987654321' 'alik@les.cz'
results 201505011
card "$cards/Hlína Ota 07071977.txt" 'Hlína' 'Ota' '07.07.1977' 'Polní 1' 'Tábor' 'poznámka' \
  'druhá' '' '01.12.2026' 'H' 'Hlína Ota 07071977' '' 'Hlína Ota 1977' 'FHliO' '' '+420111222333' \
  'ota@hlina.cz'
