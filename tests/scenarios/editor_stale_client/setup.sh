#!/usr/bin/env bash
# Novák and Svoboda, each with one detection of main programs.
set -e
. "$(dirname "$0")/../fixtures.sh"
. "$(dirname "$0")/../editor_fixtures.sh"
editor_novak
editor_programs 197503121 1 1 100.5:4 200.25:5
client 'Svoboda' 'Petr' '01.01.1980' 198001011
results 198001011 '\x01\x01'
results_date 198001011 1 '2026-12-11 09:00:00'
editor_programs 198001011 1 1 50:3
