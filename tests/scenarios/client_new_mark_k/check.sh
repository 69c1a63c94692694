#!/usr/bin/env bash
. "$(dirname "$0")/../fixtures.sh"
ls -1 C/NelvoTherapy/QDBZ5 C/WooFqDaz9/ClientDatFull
# Lines 10 (mark) to 15 (ident).
card_lines "C/NelvoTherapy/QDBZ5/Novák Jan K 12031975.txt" 10 11 12 13 14 15
