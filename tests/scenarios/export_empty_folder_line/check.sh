#!/usr/bin/env bash
# Nothing written: no hand-off file, no summary copy, no folder of the export.
ls -d C/WooFqDaz9/AdresaAktFQ.txt C/WooFqDaz9/SUMAsumNelvo.txt C/Nowhere C/NelvoTherapy/Program \
  C/NelvoTherapy/Protocol 2>&1 | sed 's/^ls: cannot access //'
