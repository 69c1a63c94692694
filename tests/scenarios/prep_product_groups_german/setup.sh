#!/usr/bin/env bash
# The product lines of prep_product_groups in German, with the view files PckPrep.dat and
# ZobrVPrep.dat present.
set -e
"$(dirname "$0")/../prep_product_groups/setup.sh" "$@"
printf '\x02\x00\x00\x00' > C/WooFqDaz9/dLangv.dat
: > C/WooFqDaz9/PckPrep.dat
: > C/WooFqDaz9/ZobrVPrep.dat
