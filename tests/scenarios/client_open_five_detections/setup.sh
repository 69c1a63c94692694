#!/usr/bin/env bash
# Two clients with results: Novák holds 5 detections with detection 3 selected, Dvořáková none
# with 3 selected. A few bytes further in mark the content; copies outside the data folder keep
# the state before the run.
set -e
mkdir -p C/NelvoTherapy/QDBZ5 C/WooFqDaz9/ClientDatFull
card() {  # surname, first name, birth date, card name, ident
  printf '%s\r\n' "$1" "$2" "$3" '' '' '' '' '' '01.12.2026' '' "$4" '' "$4" 'F' "$5" '' '' \
    '' '' '' '' '' '' '' '' | iconv -f UTF-8 -t CP1250 > "C/NelvoTherapy/QDBZ5/$4.txt"
}
results() {  # ident, first two bytes
  local f=C/WooFqDaz9/ClientDatFull/$1.dat
  head -c 908120 /dev/zero > "$f"
  printf "$2\\x01" | dd of="$f" conv=notrunc status=none
  printf 'FREQ' | dd of="$f" bs=1 seek=8 conv=notrunc status=none
  printf 'DATE' | dd of="$f" bs=1 seek=907560 conv=notrunc status=none
  cp "$f" "before-$1.dat"
}
card 'Novák' 'Jan' '12.03.1975' 'Novák Jan 12031975' 197503121
card 'Dvořáková' 'Eva' '01.02.1980' 'Dvořáková Eva 01021980' 198002011
results 197503121 '\x05\x03'
results 198002011 '\x00\x03'
