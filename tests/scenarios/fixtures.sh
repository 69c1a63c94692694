# Shared by the scenarios' setup.sh and check.sh, which source it:
#   . "$(dirname "$0")/../fixtures.sh"
# Both run in the data root, so the paths here are relative to it. Only bash, coreutils and iconv.

# Writes a text file the way the program keeps its text files: every given line (UTF-8 here) ended
# by CR LF, in code page 1250. Creates the folders on the way.
text_file() {  # FILE LINE...
  local file=$1
  shift
  mkdir -p "$(dirname "$file")"
  printf '%s\r\n' "$@" | iconv -f UTF-8 -t CP1250 > "$file"
}

# A client card: the given lines from the surname on, padded with empty lines to the card's 25.
# A card cut short or overlong is not a card; write it with text_file.
card() {  # FILE LINE...
  local file=$1
  shift
  local -a lines=("$@")
  while (( ${#lines[@]} < 25 )); do lines+=(''); done
  text_file "$file" "${lines[@]}"
}

# The plain card most loading scenarios need, in the card folder: named and filed under
# "SURNAME FIRST DDMMYYYY" (the card name doubles as the export folder), the bare prefix F, made
# on 01.12.2026; ANIMAL is the animal mark A, or nothing for a person.
client() {  # SURNAME FIRST BIRTH IDENT [ANIMAL]
  local name="$1 $2 ${3//./}"
  card "C/NelvoTherapy/QDBZ5/$name.txt" "$1" "$2" "$3" '' '' '' '' "${5-}" '01.12.2026' '' \
    "$name" '' "$name" 'F' "$4"
}

# Novák Jan with every field a client can fill in (address, note, telephone, e-mail), made on
# 01.02.2026: the card the editing and deleting scenarios work on.
novak_full() {
  card 'C/NelvoTherapy/QDBZ5/Novák Jan 12031975.txt' 'Novák' 'Jan' '12.03.1975' 'Dlouhá 5' \
    'Praha 1' 'první návštěva' '' '' '01.02.2026' '' 'Novák Jan 12031975' '' 'Novák Jan 1975' \
    'FNovJ' '197503121' '+420123456789' 'jan@novak.cz'
}

# Writes BYTES (printf escapes such as '\x05\x03') into FILE at OFFSET, leaving the rest as is.
poke() {  # FILE OFFSET BYTES
  printf "$3" | dd of="$1" bs=1 seek="$2" conv=notrunc status=none
}

# A client's results file of the right size (908120 bytes), all zero: no detections, the first
# selected. BYTES go at its start: the number of detections, then the selected one, e.g.
# '\x03\x02' for three with the second selected.
results() {  # IDENT [BYTES]
  local file=C/WooFqDaz9/ClientDatFull/$1.dat
  mkdir -p C/WooFqDaz9/ClientDatFull
  head -c 908120 /dev/zero > "$file"
  if [ -n "${2-}" ]; then poke "$file" 0 "$2"; fi
}

# Prints the given lines (numbers from 1) of a card as UTF-8 text without the CR.
card_lines() {  # FILE N...
  local -a l
  mapfile -t l < <(iconv -f CP1250 -t UTF-8 "$1" | tr -d '\r')
  shift
  for n in "$@"; do printf '%s\n' "${l[n - 1]}"; done
}

# Filter: spells out a CR before the line end as " CR LF", so that expected.txt shows which line
# ends a file had.
crlf() {
  local l
  while IFS= read -r l || [ -n "$l" ]; do
    [[ $l == *$'\r' ]] && l="${l%$'\r'} CR LF"
    printf '%s\n' "$l"
  done
}

# The 8 bytes (printf escapes, little-endian) of the binary64 nearest to NUM/DEN, halves to even;
# NUM and DEN are non-negative integers, the quotient below 2^53.
double_bytes_of() {  # NUM DEN
  local num=$1 den=$2 q r m=0 nbits=0 e=0 t bits i out=''
  if ((num == 0)); then
    printf '%s' '\x00\x00\x00\x00\x00\x00\x00\x00'
    return
  fi
  q=$((num / den)) r=$((num % den))
  if ((q > 0)); then
    t=$q
    while ((t > 0)); do ((t >>= 1, nbits++)) || true; done
    m=$q e=$((nbits - 1))
  else
    # Leading zero bits of the fraction only move the exponent.
    while ((m == 0)); do
      ((r *= 2, e--)) || true
      if ((r >= den)); then m=1 r=$((r - den)); fi
    done
    nbits=1
  fi
  while ((nbits < 53)); do
    ((r *= 2, m *= 2, nbits++)) || true
    if ((r >= den)); then m=$((m + 1)) r=$((r - den)); fi
  done
  r=$((r * 2))
  if ((r > den || (r == den && (m & 1)))); then
    m=$((m + 1))
    if ((m >> 53)); then m=$((m >> 1)) e=$((e + 1)); fi
  fi
  bits=$((((e + 1023) << 52) | (m & ((1 << 52) - 1))))
  for ((i = 0; i < 8; i++)); do out+=$(printf '\\x%02x' $(((bits >> (8 * i)) & 255))); done
  printf '%s' "$out"
}

# The bytes of a decimal number text such as 7, 12.345 or 0.5.
double_bytes() {  # DECIMAL
  local int=${1%%.*} frac='' den=1
  [[ $1 == *.* ]] && frac=${1#*.}
  [[ -n $frac ]] && den=1${frac//?/0}
  double_bytes_of $((10#${int:-0} * den + 10#${frac:-0})) "$den"
}

# A client's results file (made with `results`): element [K] of program ENTRY of list LIST in
# detection SLOT (all from 1, as the file's layout counts them) := DECIMAL.
results_value() {  # IDENT SLOT LIST ENTRY K DECIMAL
  poke "C/WooFqDaz9/ClientDatFull/$1.dat" $((8 + 5840 * ($2 - 1) + 1168 * ($3 - 1) + 16 * ($4 - 1) + 8 * ($5 - 1))) \
    "$(double_bytes "$6")"
}

# The programs of list LIST in detection SLOT, each given as FREQUENCY:MINUTES, and the list's
# count and minutes (entry 71) as a scan stores them.
results_programs() {  # IDENT SLOT LIST FREQUENCY:MINUTES...
  local ident=$1 slot=$2 list=$3 e=0 minutes=0 p
  shift 3
  for p in "$@"; do
    e=$((e + 1))
    results_value "$ident" "$slot" "$list" $e 1 "${p%%:*}"
    results_value "$ident" "$slot" "$list" $e 2 "${p#*:}"
    minutes=$((minutes + ${p#*:}))
  done
  results_value "$ident" "$slot" "$list" 70 1 $e
  results_value "$ident" "$slot" "$list" 71 1 $e
  results_value "$ident" "$slot" "$list" 71 2 $minutes
}

# Byte [K] of finding ENTRY of findings list LIST in detection SLOT := VALUE (0..255).
results_finding() {  # IDENT SLOT LIST ENTRY K VALUE
  poke "C/WooFqDaz9/ClientDatFull/$1.dat" $((408808 + 795 * ($2 - 1) + 159 * ($3 - 1) + 3 * ($4 - 1) + ($5 - 1))) \
    "$(printf '\\x%02x' "$6")"
}

# The date and time of detection SLOT, "YYYY-MM-DD HH:MM:SS" in local time.
results_date() {  # IDENT SLOT DATETIME
  local days seconds
  days=$(($(date -u -d "${3% *}" +%s) / 86400 + 25569))
  seconds=$(date -u -d "1970-01-01 ${3#* }" +%s)
  poke "C/WooFqDaz9/ClientDatFull/$1.dat" $((907560 + 8 * ($2 - 1))) \
    "$(double_bytes_of $((days * 86400 + seconds)) 86400)"
}

# The counts of list LIST in detection SLOT: the programs shown, their minutes, the programs
# generated (entries 71 and 72 of the list).
results_counts() {  # IDENT SLOT LIST SHOWN MINUTES GENERATED
  results_value "$1" "$2" "$3" 71 1 "$4"
  results_value "$1" "$2" "$3" 71 2 "$5"
  results_value "$1" "$2" "$3" 72 1 "$6"
}
