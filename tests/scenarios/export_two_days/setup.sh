#!/usr/bin/env bash
# Novák's stored detection; the default folders; the batch files and the running summary.
set -e
. "$(dirname "$0")/../fixtures.sh"
. "$(dirname "$0")/../scan_fixtures.sh"
. "$(dirname "$0")/../export_fixtures.sh"
export_novak_detection
: > C/WooFqDaz9/ProtokolSUMA.dat
