# The graph window's fixtures, for the graph_* scenarios' setup.sh (source it after fixtures.sh).
# Slots count from 1, as the file layouts do.

# The bar pictures FrFscan00..10.jpg, as tiny files that start as JPEG files do (the installation
# ships the real ones).
graph_pictures() {
  local dir=C/WooFqDaz9/PicWnvt n
  mkdir -p "$dir"
  for n in 00 01 02 03 04 05 06 07 08 09 10; do printf '\xff\xd8\xff\xe0' > "$dir/FrFscan$n.jpg"; done
}

# Novák with COUNT detections, detection a dated a days before 2026-12-11, the first chosen.
graph_novak() {  # COUNT
  local a
  client 'Novák' 'Jan' '12.03.1975' 197503121
  results 197503121 "$(printf '\\x%02x\\x01' "$1")"
  for ((a = 1; a <= $1; a++)); do
    results_date 197503121 $a "$(date -u -d "2026-12-11 - $a days" +%Y-%m-%d) 09:00:00"
  done
}
