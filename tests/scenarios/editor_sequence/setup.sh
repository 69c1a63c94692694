#!/usr/bin/env bash
# Novák's detection: 69 main programs whose frequencies do not follow their rank, 2 in Hz.
set -e
. "$(dirname "$0")/../fixtures.sh"
. "$(dirname "$0")/../editor_fixtures.sh"
editor_novak
editor_sixty_nine 197503121 1
editor_programs 197503121 1 3 7.75:12 120:10
