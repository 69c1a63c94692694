#!/usr/bin/env bash
# Three clients, each with one detection whose supplements straddle the limit differently.
set -e
. "$(dirname "$0")/../fixtures.sh"
. "$(dirname "$0")/../prep_fixtures.sh"
client 'Novák' 'Jan' '12.03.1975' 197503121
client 'Dvořák' 'Petr' '01.02.1980' 198002011
client 'Svoboda' 'Karel' '05.06.1990' 199006051
for ident in 197503121 198002011 199006051; do
  results $ident '\x01\x01'
  results_date $ident 1 '2026-12-10 11:00:00'
done
results_supplements 197503121 1 31:95 32:85 33:80 34:79 35:60
results_supplements 198002011 1 11:70 12:60
results_supplements 199006051 1 51:90 52:85
