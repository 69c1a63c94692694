#!/usr/bin/env bash
# Three clients (cards in code page 1250, CR LF) with their results files: Novák Jan, to be
# opened, and Dvořák Petr and Svoboda Eva, each also with pathogen and ".scp" files.
set -e
. "$(dirname "$0")/../fixtures.sh"
client_with_results() {  # surname, first name, birth date, card name, export folder, prefix, ident
  card "C/NelvoTherapy/QDBZ5/$4.txt" "$1" "$2" "$3" "" "" "" "" "" "01.02.2026" "" "$4" "" "$5" "$6" "$7"
  results "$7"
}
client_with_results "Novák" "Jan" "12.03.1975" "Novák Jan 12031975" "Novák Jan 1975" "FNovJ" "197503121"
client_with_results "Dvořák" "Petr" "01.01.1980" "Dvořák Petr 01011980" "Dvořák Petr 1980" "FDvoP" "198001011"
client_with_results "Svoboda" "Eva" "01.01.1980" "Svoboda Eva 01011980" "Svoboda Eva 1980" "FSvoE" "198001012"
for ident in 198001011 198001012; do
  : > "C/WooFqDaz9/ClientDatFull/$ident.dtt"
  : > "C/WooFqDaz9/ClientDatFull/$ident.scp"
done
