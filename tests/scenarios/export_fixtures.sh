# The export's fixtures, for the export_* scenarios' setup.sh and check.sh (source them after
# fixtures.sh and scan_fixtures.sh).

# Every option of the export on: all variants, Elzap, CSV, the appended program files and the
# running summary, the export folder C:\Export with a sub-folder per client and Program and
# Protocol under it.
export_every_option() {
  local f
  mkdir -p C/WooFqDaz9 C/Export
  for f in DetekMaxToDo.dat datPrgElz.dat datPrgRav.dat DatAddFile.dat ProtokolSUMA.dat 0podadr.txt; do
    : > "C/WooFqDaz9/$f"
  done
  text_file C/WooFqDaz9/0cestaEx.txt 'C:\Export   '
}

# The program files of the outside tool the export appends, in both languages' names: a group
# line and one program each.
export_program_files() {
  local name
  for name in Nadledvinky Adrenal_Glands Infekce Infektion DNA_oprava DNA_repair DrClark Lymfy \
    Lymph_system Jatra Liver Ledviny Kidney QDetox Beck Imunita Imunity Krev_obeh Blood_circ Bolest \
    Pain tirselPW HarmonizPW RosaNoise LowQ Pentagram Psychosomat SolfeggQ Spectrum Nalada Mood \
    Endokrin Tirsel Harmoniz Detox MetaterapQ Reconect Regenerace Relaxace Vitalita Young Radost Joy; do
    text_file "C/WooFqDaz9/PfromFQ/$name.txt" "[$name]" "$name 1		1.500	0	kHz	0	3	0"
    text_file "C/WooFqDaz9/PfromFQ/${name}E.txt" "[${name}E]" "${name}E 1		2.500	0	kHz	0	4	0"
  done
}

# Every file under the given folders: its path, size and checksum; then each text file in UTF-8
# with tabs shown as "|" and the CR of each line end as "#".
export_files() {  # FOLDER...
  local f
  find "$@" -type f | LC_ALL=C sort | while IFS= read -r f; do
    echo "$f $(stat -c %s "$f") $(md5sum < "$f" | cut -c1-32)"
  done
  find "$@" -type f \( -name '*.txt' -o -name '*.csv' \) | LC_ALL=C sort | while IFS= read -r f; do
    echo "=== $f"
    iconv -f CP1250 -t UTF-8 "$f" | tr '\t\r' '|#'
  done
}

# Novák with every field filled in and one stored detection of 10 December with the neck's
# detail list: three main programs (two shown), two detail programs, two second programs.
export_novak_detection() {
  novak_full
  results 197503121 '\x01\x01'
  results_date 197503121 1 '2026-12-10 11:00:00'
  results_programs 197503121 1 1 12.345:4 613.825:2 1.5:6
  results_counts 197503121 1 1 2 6 3
  results_programs 197503121 1 2 50:1 60:2
  results_counts 197503121 1 2 2 3 2
  results_value 197503121 1 2 73 1 2
  results_programs 197503121 1 3 0.09:3 7.83:5
  results_counts 197503121 1 3 2 8 2
  results_value 197503121 1 1 73 1 17
}
