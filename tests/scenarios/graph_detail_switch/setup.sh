#!/usr/bin/env bash
# One detection made with a body detail: main list 2 shown programs, Hz list 1, detail list 3
# shown (ranks 1..3 at 55, 57.5 and 250 kHz) and one generated beyond them.
set -e
. "$(dirname "$0")/../fixtures.sh"
. "$(dirname "$0")/../graph_fixtures.sh"
graph_pictures
graph_novak 1
results_programs 197503121 1 1 12:5 300:5
results_programs 197503121 1 3 7.25:5
results_programs 197503121 1 2 55:3 250:3 57.5:3 400:3
results_counts 197503121 1 2 3 9 4
results_value 197503121 1 2 73 1 2
