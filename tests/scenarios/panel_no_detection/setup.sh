#!/usr/bin/env bash
# Novák's results file holds no detection yet; its dates are those of its creation.
set -e
. "$(dirname "$0")/../fixtures.sh"
client 'Novák' 'Jan' '12.03.1975' 197503121
results 197503121 '\x00\x01'
results_date 197503121 1 '2026-12-01 09:00:00'
