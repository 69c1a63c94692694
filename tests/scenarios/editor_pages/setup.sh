#!/usr/bin/env bash
# Novák's detection: 69 main programs, 3 detail programs of the neck, 2 programs in Hz.
set -e
. "$(dirname "$0")/../fixtures.sh"
. "$(dirname "$0")/../editor_fixtures.sh"
editor_novak
editor_sixty_nine 197503121 1
editor_programs 197503121 1 2 50.25:1 60:2 70:3
results_value 197503121 1 2 73 1 2
editor_programs 197503121 1 3 120:10 7.75:12
