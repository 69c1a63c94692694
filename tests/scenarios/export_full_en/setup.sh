#!/usr/bin/env bash
# English texts. Novák with every field filled in and no detection yet; every option of the
# export on, the appended program files present.
set -e
. "$(dirname "$0")/../fixtures.sh"
. "$(dirname "$0")/../scan_fixtures.sh"
. "$(dirname "$0")/../editor_fixtures.sh"
. "$(dirname "$0")/../export_fixtures.sh"
mkdir -p C/WooFqDaz9
printf '\x01\x00\x00\x00' > C/WooFqDaz9/dLangv.dat
novak_full
editor_pictures
results 197503121
export_every_option
export_program_files
