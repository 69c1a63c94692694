#!/usr/bin/env bash
. "$(dirname "$0")/../fixtures.sh"
ls -1 C/NelvoTherapy/QDBZ5
# Surname, first name and lines 10 (mark) to 15 (ident) of both cards.
for card in "X X 12031975" "Nováková X K 12031975"; do
  card_lines "C/NelvoTherapy/QDBZ5/$card.txt" 1 2 10 11 12 13 14 15
done
