#!/usr/bin/env bash
set -e
. "$(dirname "$0")/../fixtures.sh"
. "$(dirname "$0")/../prep_fixtures.sh"
. "$(dirname "$0")/../overview_fixtures.sh"
overview_novak 1
results_supplements 197503121 1 31:97 32:85 33:60
