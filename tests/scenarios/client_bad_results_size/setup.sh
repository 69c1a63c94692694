#!/usr/bin/env bash
# Three clients (cards in code page 1250, CR LF): Novák's results file is 10 bytes long,
# Svoboda's one byte too long, Dvořáková's sound. The pathogen list is installed. Copies outside
# the data folder keep the damaged files as they were.
set -e
. "$(dirname "$0")/../fixtures.sh"
client 'Novák' 'Jan' '12.03.1975' 197503121
client 'Svoboda' 'Petr' '05.11.1960' 196011051
client 'Dvořáková' 'Eva' '01.02.1980' 198002011
mkdir -p C/WooFqDaz9/ClientDatFull
printf '\x05\x03\x01\x00\x00\x00\x00\x00\x41\x42' > C/WooFqDaz9/ClientDatFull/197503121.dat
results 196011051 '\x05\x03'
printf '\x00' >> C/WooFqDaz9/ClientDatFull/196011051.dat
results 198002011
cp C/WooFqDaz9/ClientDatFull/197503121.dat before-197503121.dat
cp C/WooFqDaz9/ClientDatFull/196011051.dat before-196011051.dat
: > C/WooFqDaz9/DBlockPtg.dat
