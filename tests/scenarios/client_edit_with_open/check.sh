#!/usr/bin/env bash
ls -1 C/NelvoTherapy/QDBZ5
stat -c %Y "C/NelvoTherapy/QDBZ5/Novák Jan 12031975.txt"
