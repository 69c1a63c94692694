#!/usr/bin/env bash
# A person's card and an animal's card (code page 1250, CR LF); the stored sensitivity is 10,
# the language English.
set -e
mkdir -p C/NelvoTherapy/QDBZ5 C/WooFqDaz9
card() {  # surname, first name, birth date, animal flag, card name, ident
  printf '%s\r\n' "$1" "$2" "$3" '' '' '' '' "$4" '01.12.2026' '' "$5" '' "$5" 'F' "$6" '' '' \
    '' '' '' '' '' '' '' '' | iconv -f UTF-8 -t CP1250 > "C/NelvoTherapy/QDBZ5/$5.txt"
}
card 'Novák' 'Jan' '12.03.1975' '' 'Novák Jan 12031975' 197503121
card 'Kočka' 'Micka' '20.06.2019' 'A' 'Kočka Micka 20062019' 201906201
printf '\x0a' > C/WooFqDaz9/datC.dat
printf '\x01\x00\x00\x00' > C/WooFqDaz9/dLangv.dat
