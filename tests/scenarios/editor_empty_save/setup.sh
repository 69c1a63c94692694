#!/usr/bin/env bash
# Novák's detection with three main programs; the editor's list font stored as 12.
set -e
. "$(dirname "$0")/../fixtures.sh"
. "$(dirname "$0")/../editor_fixtures.sh"
editor_novak
editor_programs 197503121 1 1 100.5:4 200.25:5 300:7
printf '\x0c' > C/WooFqDaz9/datZoomAdd.dat
