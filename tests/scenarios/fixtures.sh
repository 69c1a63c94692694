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
