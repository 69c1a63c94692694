# The overview windows' fixtures, for the overview_* scenarios' setup.sh (source it after
# fixtures.sh and prep_fixtures.sh). Slots count from 1, as the file layouts do.

# The pictures the overview windows load, as tiny files that start as JPEG files do (the
# installation ships the real ones).
overview_pictures() {
  local dir=C/WooFqDaz9/PicWnvt n
  mkdir -p "$dir"
  for n in 0uNULA 1uRED 2uORANGE 3uYELLOW 4uGREEN 5uBLUE 6uVIOLET 7uPURPLE \
    1RED 2ORANGE 3YELLOW 4GREEN 5BLUE 6VIOLET 7PURPLE \
    PocetAAA0 PocetAAA1 PocetAAA2 PocetAAA3 PocetAAA4 PocetAAA5 PocetAAA6 \
    FreqPic0 FreqPic1 FreqPic2 FreqPic3 FreqPic4 FreqPic5 FreqPic6 \
    pict00 pict01 pict02 pict03 pict04 pict05 pict06 pict07; do
    printf '\xff\xd8\xff\xe0' > "$dir/$n.jpg"
  done
}

# COUNT detections of a client whose results file exists (made with `results`): the count byte,
# detection 1 chosen, and detection a dated a days before 2026-12-11, so that every column shows
# which one it holds.
overview_detections() {  # IDENT COUNT
  local a
  poke "C/WooFqDaz9/ClientDatFull/$1.dat" 0 "$(printf '\\x%02x\\x01' "$2")"
  for ((a = 1; a <= $2; a++)); do
    results_date "$1" $a "$(date -u -d "2026-12-11 - $a days" +%Y-%m-%d) 09:00:00"
  done
}

# The chakra list's single values of detection SLOT: burden level, most burdened chakra, state
# before and after.
overview_state() {  # IDENT SLOT LEVEL CHAKRA BEFORE AFTER
  results_finding "$1" "$2" 3 49 1 "$3"
  results_finding "$1" "$2" 3 53 2 "$4"
  results_finding "$1" "$2" 3 51 1 "$5"
  results_finding "$1" "$2" 3 51 2 "$6"
}

# Novák with COUNT detections (see overview_detections) and the overview's pictures: where every
# overview scenario starts.
overview_novak() {  # COUNT
  overview_pictures
  client 'Novák' 'Jan' '12.03.1975' 197503121
  results 197503121
  overview_detections 197503121 "$1"
}
