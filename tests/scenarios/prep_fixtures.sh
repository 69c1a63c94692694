# The preparation lists of a stored detection, for the prep_* scenarios' setup.sh (source it after
# fixtures.sh). Slots, entries and lines count from 1, as the file layouts do.

# A 16-bit little-endian word as printf escapes.
le16() {  # N
  printf '\\x%02x\\x%02x' $(($1 & 255)) $(($1 >> 8 & 255))
}

# Supplement entry L of detection SLOT: preparation NUMBER, SCORE and MARK (0 when left out).
results_supplement() {  # IDENT SLOT L NUMBER SCORE [MARK]
  poke "C/WooFqDaz9/ClientDatFull/$1.dat" $((464458 + 6000 * ($2 - 1) + 6 * ($3 - 1))) \
    "$(le16 "$4")$(le16 "$5")$(le16 "${6-0}")"
}

# The supplements of detection SLOT from entry 1 on, each as NUMBER:SCORE or NUMBER:SCORE:MARK.
results_supplements() {  # IDENT SLOT ENTRY...
  local ident=$1 slot=$2 l=0 e
  shift 2
  for e in "$@"; do
    l=$((l + 1))
    IFS=: read -r n s m <<< "$e"
    results_supplement "$ident" "$slot" $l "$n" "$s" "${m:-0}"
  done
}

# A findings list of detection SLOT from entry 1 on (NUMBER:SCORE or NUMBER:SCORE:MARK), with its
# count in entry 53: list 1 burdens, 2 product lines, 4 vegetotest items, 5 vitamins.
results_findings() {  # IDENT SLOT LIST ENTRY...
  local ident=$1 slot=$2 list=$3 k=0 e
  shift 3
  for e in "$@"; do
    k=$((k + 1))
    IFS=: read -r n s m <<< "$e"
    results_finding "$ident" "$slot" "$list" $k 1 "$n"
    results_finding "$ident" "$slot" "$list" $k 2 "$s"
    results_finding "$ident" "$slot" "$list" $k 3 "${m:-0}"
  done
  results_finding "$ident" "$slot" "$list" 53 1 $k
}

# The product picked for product line LINE in slot S of detection SLOT.
results_pick() {  # IDENT SLOT LINE S VALUE
  poke "C/WooFqDaz9/ClientDatFull/$1.dat" $((884458 + 330 * ($2 - 1) + 10 * ($3 - 1) + ($4 - 1))) \
    "$(printf '\\x%02x' "$5")"
}

# The Q Informatika of detection SLOT: score, colour, follow-up flag and mark.
results_q() {  # IDENT SLOT SCORE COLOUR FOLLOW MARK
  results_finding "$1" "$2" 3 49 3 "$3"
  results_finding "$1" "$2" 3 50 1 "$4"
  results_finding "$1" "$2" 3 50 2 "$5"
  results_finding "$1" "$2" 3 50 3 "$6"
}

# A client's pathogen file beside its results file, all zero.
pathogens() {  # IDENT
  head -c 1680000 /dev/zero > "C/WooFqDaz9/ClientDatFull/$1.dtt"
}

# Pathogen entries (line numbers in Patgn0.txt with their values) of detection SLOT from entry 1.
pathogen_entries() {  # IDENT SLOT NUMBER:VALUE...
  local ident=$1 slot=$2 i=0 e
  shift 2
  for e in "$@"; do
    i=$((i + 1))
    poke "C/WooFqDaz9/ClientDatFull/$ident.dtt" $((12000 * (slot - 1) + 6 * (i - 1))) \
      "$(le16 "${e%%:*}")$(le16 "${e#*:}")"
  done
}

# Own preparation entries (line numbers in Preparat.txt, score, mark) of detection SLOT.
own_preparations() {  # IDENT SLOT NUMBER:SCORE[:MARK]...
  local ident=$1 slot=$2 l=0 e
  shift 2
  for e in "$@"; do
    l=$((l + 1))
    IFS=: read -r n s m <<< "$e"
    poke "C/WooFqDaz9/ClientDatFull/$ident.dtt" $((840000 + 12000 * (slot - 1) + 6 * (l - 1))) \
      "$(le16 "$n")$(le16 "$s")$(le16 "${m:-0}")"
  done
}

# The marks of supplement entries L... of detection SLOT, one per line.
supplement_marks() {  # IDENT SLOT L...
  local ident=$1 slot=$2 l
  shift 2
  for l in "$@"; do
    od -An -tu2 -j $((464458 + 6000 * (slot - 1) + 6 * (l - 1) + 4)) -N2 "C/WooFqDaz9/ClientDatFull/$ident.dat" | tr -d ' '
  done
}
