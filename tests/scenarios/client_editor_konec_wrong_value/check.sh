#!/usr/bin/env bash
# The card folder holds Novák's card only, unchanged.
cmp -s 'C/NelvoTherapy/QDBZ5/Novák Jan 12031975.txt' before-card.txt && echo "card unchanged"
ls C/NelvoTherapy/QDBZ5
