#!/usr/bin/env bash
# Novák's detection: main programs of 4, 5 and 7 minutes, one program in Hz of 6 minutes.
set -e
. "$(dirname "$0")/../fixtures.sh"
. "$(dirname "$0")/../editor_fixtures.sh"
editor_novak
editor_programs 197503121 1 1 100.5:4 200.25:5 300:7
editor_programs 197503121 1 3 7.5:6
