#!/usr/bin/env bash
# The damaged cards are as they were and got no results; the last load named no client.
cmp before-short.txt 'C/NelvoTherapy/QDBZ5/Dvořáková Eva 01021980.txt' && echo 'short card unchanged'
cmp before-empty-ident.txt 'C/NelvoTherapy/QDBZ5/Svoboda Petr 05111960.txt' && echo 'card without ident unchanged'
ls C/WooFqDaz9/ClientDatFull
if [ -e C/WooFqDaz9/AdresaAkt.txt ]; then echo 'AdresaAkt.txt present'; else echo 'no AdresaAkt.txt'; fi
