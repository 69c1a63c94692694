# The scan's logs and the recent-person list, for the scan scenarios' setup.sh (source it after
# fixtures.sh). Times are TDateTime doubles written as their 8 little-endian bytes in printf
# escapes, e.g. '\xab\xaa\xaa\xaa\x0c\xa4\xe6\x40' for 12.12.2026 09:30.

# A 32-bit little-endian integer.
le32() {  # N
  local n=$1
  printf "\\x$(printf '%02x' $((n & 255)))\\x$(printf '%02x' $((n >> 8 & 255)))"
  printf "\\x$(printf '%02x' $((n >> 16 & 255)))\\x$(printf '%02x' $((n >> 24 & 255)))"
}

# A short string field: the length byte, the text in code page 1250, zeros to the capacity.
short_string() {  # TEXT CAPACITY
  local bytes
  bytes=$(printf '%s' "$1" | iconv -f UTF-8 -t CP1250 | od -An -tx1 | tr -d ' \n')
  local n=$((${#bytes} / 2))
  printf "\\x$(printf '%02x' "$n")"
  printf '%s' "$1" | iconv -f UTF-8 -t CP1250
  head -c $(($2 - n)) /dev/zero
}

# Appends one 96-byte record of a scan log ("customer15.dat", "DataHodAll.dat").
log_record() {  # FILE IDENT TIME_BYTES
  mkdir -p "$(dirname "$1")"
  { short_string "$2" 80; head -c 7 /dev/zero; printf "$3"; } >> "$1"
}

# The day of the hour log ("DataHodNow.dat"): one double.
hour_log_day() {  # TIME_BYTES
  mkdir -p C/WooFqDaz9
  printf "$1" > C/WooFqDaz9/DataHodNow.dat
}

# Appends one 112-byte entry of the recent-person list "customer5.dat".
person_record() {  # FIRST SURNAME TIME_BYTES DAY MONTH YEAR
  local file=C/WooFqDaz9/customer5.dat
  mkdir -p C/WooFqDaz9
  { short_string "$1" 40; short_string "$2" 40; head -c 6 /dev/zero; printf "$3"
    le32 "$4"; le32 "$5"; le32 "$6"; head -c 4 /dev/zero; } >> "$file"
}

# The count and the selected detection of a results file, and its size.
results_head() {  # IDENT
  local f=C/WooFqDaz9/ClientDatFull/$1.dat
  echo "$1.dat: $(stat -c %s "$f") bytes, count $(od -An -tu1 -j0 -N1 "$f" | tr -d ' '), selected $(od -An -tu1 -j1 -N1 "$f" | tr -d ' ')"
}
