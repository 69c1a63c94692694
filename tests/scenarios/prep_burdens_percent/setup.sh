#!/usr/bin/env bash
# The burdens of prep_burdens_plain, shown with their percentages.
set -e
"$(dirname "$0")/../prep_burdens_plain/setup.sh" "$@"
: > C/WooFqDaz9/datZatPr.dat
