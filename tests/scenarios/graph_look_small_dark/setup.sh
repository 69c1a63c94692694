#!/usr/bin/env bash
# The same detection on a small screen (ScaleWindows.dat) with the dark colours, the
# practitioner's list colour 13 but no window colour of their own (GlobalSetting.dll) and font size
# 12.
set -e
. "$(dirname "$0")/../fixtures.sh"
. "$(dirname "$0")/../graph_fixtures.sh"
graph_pictures
graph_novak 1
results_programs 197503121 1 1 12:5
: > C/WooFqDaz9/ScaleWindows.dat
: > C/WooFqDaz9/DarkColor.dat
printf '\x0c' > C/WooFqDaz9/datFontScale.dat
text_file C/WooFqDaz9/GlobalSetting.dll '' '' '' 0 13 12 15
