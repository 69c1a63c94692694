#!/usr/bin/env bash
# Two cards whose results ident carries the repair mark (code page 1250, CR LF), one in the card
# folder and one kept elsewhere. Number 1 of the birth date is taken by another client's results,
# number 2 by a left-over ".scp" file. Copies outside the data folder keep the state before.
set -e
. "$(dirname "$0")/../fixtures.sh"
kept_card() {  # folder, surname, first name, birth date, card name, ident
  card "$1/$5.txt" "$2" "$3" "$4" 'Dlouhá 12' '' '' '' '' '01.12.2026' '' "$5" '' "$5" 'F' "$6"
  cp "$1/$5.txt" "before-$5.txt"
}
kept_card C/NelvoTherapy/QDBZ5 'Novák' 'Jan' '12.03.1975' 'Novák Jan 12031975' '19750312ErrorSoubAdrdat12345'
kept_card C/Zaloha 'Svoboda' 'Petr' '05.11.1960' 'Svoboda Petr 05111960' '19601105ErrorSoubAdrdat'
results 197503121 '\x03\x01'
cp C/WooFqDaz9/ClientDatFull/197503121.dat before-197503121.dat
: > C/WooFqDaz9/ClientDatFull/197503122.scp
