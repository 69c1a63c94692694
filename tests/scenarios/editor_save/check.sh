#!/usr/bin/env bash
# The edited list reaches the export once: its L file holds the times 9, 10 and 11 minutes in
# seconds, and qFqEdit.dat is gone. The editor's list font as one byte.
ls C/WooFqDaz9/qFqEdit.dat 2>&1 | sed 's/.*No such file.*/qFqEdit.dat consumed/'
tr '\t\r' '|#' < C/NelvoTherapy/Program/L12.txt
echo "list font: $(od -An -tu1 C/WooFqDaz9/datZoomAdd.dat | tr -d ' ')"
echo "temporary files: $(ls -a C/WooFqDaz9 | grep -c nvt-tmp)"
