#!/usr/bin/env bash
# Three clients (cards in code page 1250, CR LF): Novák's results file is 10 bytes long,
# Svoboda's one byte too long, Dvořáková's sound. The pathogen list is installed. Copies outside
# the data folder keep the damaged files as they were.
set -e
mkdir -p C/NelvoTherapy/QDBZ5 C/WooFqDaz9/ClientDatFull
card() {  # surname, first name, birth date, card name, ident
  printf '%s\r\n' "$1" "$2" "$3" '' '' '' '' '' '01.12.2026' '' "$4" '' "$4" 'F' "$5" '' '' \
    '' '' '' '' '' '' '' '' | iconv -f UTF-8 -t CP1250 > "C/NelvoTherapy/QDBZ5/$4.txt"
}
card 'Novák' 'Jan' '12.03.1975' 'Novák Jan 12031975' 197503121
card 'Svoboda' 'Petr' '05.11.1960' 'Svoboda Petr 05111960' 196011051
card 'Dvořáková' 'Eva' '01.02.1980' 'Dvořáková Eva 01021980' 198002011
printf '\x05\x03\x01\x00\x00\x00\x00\x00\x41\x42' > C/WooFqDaz9/ClientDatFull/197503121.dat
head -c 908121 /dev/zero > C/WooFqDaz9/ClientDatFull/196011051.dat
printf '\x05\x03' | dd of=C/WooFqDaz9/ClientDatFull/196011051.dat conv=notrunc status=none
head -c 908120 /dev/zero > C/WooFqDaz9/ClientDatFull/198002011.dat
cp C/WooFqDaz9/ClientDatFull/197503121.dat before-197503121.dat
cp C/WooFqDaz9/ClientDatFull/196011051.dat before-196011051.dat
: > C/WooFqDaz9/DBlockPtg.dat
