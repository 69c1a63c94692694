#!/usr/bin/env bash
. "$(dirname "$0")/../fixtures.sh"
ls -1 C/NelvoTherapy/QDBZ5
# Note lines and lines 11 (card name) to 15 (ident).
card_lines "C/NelvoTherapy/QDBZ5/Novák Jan 12031975.txt" 6 7 11 12 13 14 15
