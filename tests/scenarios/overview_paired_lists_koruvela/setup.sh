#!/usr/bin/env bash
# The detection of overview_paired_lists, in the Koruvela edition.
set -e
"$(dirname "$0")/../overview_paired_lists/setup.sh" "$@"
: > C/WooFqDaz9/VtrNVTopen.DLL
