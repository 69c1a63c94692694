#!/usr/bin/env bash
. "$(dirname "$0")/../fixtures.sh"
. "$(dirname "$0")/../export_fixtures.sh"
export_files C/NelvoTherapy/Program C/NelvoTherapy/Protocol C/WooFqDaz9/AdresaAktFQ.txt \
  C/WooFqDaz9/SUMAsumNelvo.txt
