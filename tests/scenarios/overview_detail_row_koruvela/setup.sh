#!/usr/bin/env bash
# The details of overview_detail_row, in the Koruvela edition.
set -e
"$(dirname "$0")/../overview_detail_row/setup.sh" "$@"
: > C/WooFqDaz9/VtrNVTopen.DLL
