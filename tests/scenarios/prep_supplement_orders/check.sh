#!/usr/bin/env bash
# The stored marks, entry by entry: the click marked OxyActin (31), stored third.
. "$(dirname "$0")/../prep_fixtures.sh"
supplement_marks 197503121 1 1 2 3 4 5
