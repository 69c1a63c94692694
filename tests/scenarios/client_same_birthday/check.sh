#!/usr/bin/env bash
. "$(dirname "$0")/../fixtures.sh"
ls -1 C/NelvoTherapy/QDBZ5 C/WooFqDaz9/ClientDatFull
# The ident line of each card.
card_lines "C/NelvoTherapy/QDBZ5/Novák Jan 12031975.txt" 15
card_lines "C/NelvoTherapy/QDBZ5/Nováková Jana 12031975.txt" 15
