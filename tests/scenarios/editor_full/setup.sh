#!/usr/bin/env bash
# Novák's detection with two main programs; the program in German.
set -e
. "$(dirname "$0")/../fixtures.sh"
. "$(dirname "$0")/../editor_fixtures.sh"
editor_novak
editor_programs 197503121 1 1 100.5:4 200.25:5
printf '\x02\x00\x00\x00' > C/WooFqDaz9/dLangv.dat
