#!/usr/bin/env bash
# The standard edition with no settings of the look: one detection with one main program.
set -e
. "$(dirname "$0")/../fixtures.sh"
. "$(dirname "$0")/../graph_fixtures.sh"
graph_pictures
graph_novak 1
results_programs 197503121 1 1 12:5
