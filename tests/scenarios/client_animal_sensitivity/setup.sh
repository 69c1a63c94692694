#!/usr/bin/env bash
# An animal's card and a person's card (code page 1250, CR LF); the stored sensitivity is 50.
set -e
mkdir -p C/NelvoTherapy/QDBZ5 C/WooFqDaz9
card() {  # surname, first name, birth date, animal flag, card name, ident
  printf '%s\r\n' "$1" "$2" "$3" '' '' '' '' "$4" '01.12.2026' '' "$5" '' "$5" 'F' "$6" '' '' \
    '' '' '' '' '' '' '' '' | iconv -f UTF-8 -t CP1250 > "C/NelvoTherapy/QDBZ5/$5.txt"
}
card 'Jezevčík' 'Alík' '01.05.2015' 'A' 'Jezevčík Alík 01052015' 201505011
card 'Novák' 'Jan' '12.03.1975' '' 'Novák Jan 12031975' 197503121
printf '\x32' > C/WooFqDaz9/datC.dat
