#!/usr/bin/env bash
. "$(dirname "$0")/../fixtures.sh"
ls -1 C/WooFqDaz9/ClientDatFull
card_lines "C/NelvoTherapy/QDBZ5/Novák Jan 12031975.txt" 15
