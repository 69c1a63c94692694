# The results editor's fixtures, for the editor_* scenarios' setup.sh (source it after
# fixtures.sh). Slots and lists count from 1, as the file layouts do.

# The relevance pictures the editor loads, as tiny files that start as JPEG files do (the
# installation ships the real ones).
editor_pictures() {
  local dir=C/WooFqDaz9/PicWnvt n
  mkdir -p "$dir"
  for ((n = 0; n <= 35; n++)); do printf '\xff\xd8\xff\xe0' > "$dir/Prefrence$n.jpg"; done
}

# COUNT programs of list LIST in detection SLOT, each given as FREQUENCY:MINUTES, all of them
# generated (entry 72: count and minutes), the first min(COUNT, 10) of them shown.
editor_programs() {  # IDENT SLOT LIST FREQUENCY:MINUTES...
  local ident=$1 slot=$2 list=$3 p minutes=0
  shift 3
  results_programs "$ident" "$slot" "$list" "$@"
  for p in "$@"; do minutes=$((minutes + ${p#*:})); done
  results_value "$ident" "$slot" "$list" 72 1 $#
  results_value "$ident" "$slot" "$list" 72 2 $minutes
}

# Novák with one detection dated 2026-12-10 and the editor's pictures.
editor_novak() {
  editor_pictures
  client 'Novák' 'Jan' '12.03.1975' 197503121
  results 197503121 '\x01\x01'
  results_date 197503121 1 '2026-12-10 11:00:00'
}

# 69 programs of list 1 whose frequencies do not follow their rank: program e at
# ((37e + 38) mod 69) + 1.5 kHz for (e mod 7) + 2 minutes, the highest (69.5 kHz) at rank 12.
editor_sixty_nine() {  # IDENT SLOT
  local e programs=()
  for ((e = 1; e <= 69; e++)); do programs+=("$(((37 * e + 38) % 69 + 1)).5:$((e % 7 + 2))"); done
  editor_programs "$1" "$2" 1 "${programs[@]}"
}
