#!/usr/bin/env bash
. "$(dirname "$0")/../fixtures.sh"
ls -1 C/NelvoTherapy/QDBZ5 C/WooFqDaz9/ClientDatFull
# Surname, first name and lines 11 (card name) to 15 (ident).
card_lines "C/NelvoTherapy/QDBZ5/Novak Jan 12031975.txt" 1 2 11 12 13 14 15
