#!/usr/bin/env bash
# Prints the given lines (numbers) of a card as UTF-8 text.
card_lines() {
  local -a l
  mapfile -t l < <(iconv -f CP1250 -t UTF-8 "$1" | tr -d '\r')
  shift
  for n in "$@"; do printf '%s\n' "${l[n - 1]}"; done
}
# Birth date, telephone and e-mail.
card_lines "C/NelvoTherapy/QDBZ5/Novák Jan 31022000.txt" 3 16 17
