#!/usr/bin/env bash
# Each card differs from before only in its ident line, still ended by CR LF; the other client's
# results are untouched.
. "$(dirname "$0")/../fixtures.sh"
diff before-'Novák Jan 12031975.txt' C/NelvoTherapy/QDBZ5/'Novák Jan 12031975.txt' | crlf
diff before-'Svoboda Petr 05111960.txt' C/Zaloha/'Svoboda Petr 05111960.txt' | crlf
cmp before-197503121.dat C/WooFqDaz9/ClientDatFull/197503121.dat && echo '197503121.dat unchanged'
ls C/NelvoTherapy/QDBZ5 C/Zaloha C/WooFqDaz9/ClientDatFull
stat -c '%n %s' C/WooFqDaz9/ClientDatFull/197503123.dat C/WooFqDaz9/ClientDatFull/196011051.dat
