#!/usr/bin/env bash
# The bar pictures are not installed; one detection with two main programs.
set -e
. "$(dirname "$0")/../fixtures.sh"
. "$(dirname "$0")/../graph_fixtures.sh"
graph_novak 1
results_programs 197503121 1 1 12:5 300:5
