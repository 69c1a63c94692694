#!/usr/bin/env bash
. "$(dirname "$0")/../fixtures.sh"
# Birth date, telephone and e-mail.
card_lines "C/NelvoTherapy/QDBZ5/Novák Jan 31022000.txt" 3 16 17
