#!/usr/bin/env bash
# A card file of binary garbage: control characters, zero bytes, bytes the code page 1250 does not
# define, mixed line ends; its 15th line, where the results ident belongs, climbs out of the
# results folder with backslashes. The test texts and the pathogen list are switched on, so an
# accepted ident would create a folder and a pathogen file. A copy outside the data folder keeps
# the card as it was, and a listing the data folder before the run.
set -e
mkdir -p C/NelvoTherapy/QDBZ5 C/WooFqDaz9/ClientDatFull
card='C/NelvoTherapy/QDBZ5/Hlína Ota 07071977.txt'
{
  printf '\x00\x01\x02\xff\xfe\r\n'             # 1
  printf '\x1b[0m\x7f\x81\x98\n'                  # 2
  printf '3\x002.1\x0b3.\xa0\r\n'                 # 3
  printf '\\\\server\\share\r\n'                  # 4
  printf '\x00\x00\x00\x00\n'                     # 5
  printf '\xc8\xe8\xf8\x9e\r\n'                   # 6
  printf '*?<>|\r\n'                              # 7
  printf '\x01A\r\n'                              # 8
  printf '99.99.9999\r\n'                         # 9
  printf '\x09\x09\r\n'                           # 10
  printf '..\\..\\..\\Hlína\r\n'                  # 11
  printf '\x0c\r\n'                               # 12
  printf 'C:\\Windows\r\n'                        # 13
  printf '\x05\x06\x07\n'                         # 14
  printf '..\\..\\NelvoTherapy\\x\x01\xff\r\n'    # 15
  printf '\xff\xff\xff\xff\xff\xff'               # 16, no line end
} > "$card"
cp "$card" before-card.bin
: > C/WooFqDaz9/datvegeTXT.dat
: > C/WooFqDaz9/DBlockPtg.dat
