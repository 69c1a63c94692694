#!/usr/bin/env bash
set -e
. "$(dirname "$0")/../fixtures.sh"
. "$(dirname "$0")/../prep_fixtures.sh"
. "$(dirname "$0")/../overview_fixtures.sh"
overview_novak 2
results_programs 197503121 1 1 1.5:3 12.345:4 123.4567:5 2:1 3:1 4:1 5:1
results_value 197503121 1 1 72 1 31
results_programs 197503121 2 1 7.25:3 8:4 9.001:5
results_value 197503121 2 1 72 1 9
