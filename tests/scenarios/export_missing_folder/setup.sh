#!/usr/bin/env bash
# The export folder named in 0cestaEx.txt does not exist.
set -e
. "$(dirname "$0")/../fixtures.sh"
. "$(dirname "$0")/../scan_fixtures.sh"
. "$(dirname "$0")/../export_fixtures.sh"
export_novak_detection
text_file C/WooFqDaz9/0cestaEx.txt 'C:\Nowhere'
: > C/WooFqDaz9/ProtokolSUMA.dat
