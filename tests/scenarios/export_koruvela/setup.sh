#!/usr/bin/env bash
# The Koruvela edition; Novák's stored detection; every program file option and the summary on.
set -e
. "$(dirname "$0")/../fixtures.sh"
. "$(dirname "$0")/../scan_fixtures.sh"
. "$(dirname "$0")/../export_fixtures.sh"
export_novak_detection
: > C/WooFqDaz9/VtrNVTopen.DLL
for f in DetekMaxToDo.dat datPrgElz.dat datPrgRav.dat ProtokolSUMA.dat; do : > "C/WooFqDaz9/$f"; done
