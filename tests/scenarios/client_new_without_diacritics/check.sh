#!/usr/bin/env bash
# Prints the given lines (numbers) of a card as UTF-8 text.
card_lines() {
  local -a l
  mapfile -t l < <(iconv -f CP1250 -t UTF-8 "$1" | tr -d '\r')
  shift
  for n in "$@"; do printf '%s\n' "${l[n - 1]}"; done
}
ls -1 C/NelvoTherapy/QDBZ5 C/WooFqDaz9/ClientDatFull
# Surname, first name and lines 11 (card name) to 15 (ident).
card_lines "C/NelvoTherapy/QDBZ5/Novak Jan 12031975.txt" 1 2 11 12 13 14 15
