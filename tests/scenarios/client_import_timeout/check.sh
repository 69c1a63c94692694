#!/usr/bin/env bash
# The earlier import's data file went when the import started.
if [ -e C/WooFqDaz9/DatQData.txt ]; then echo 'DatQData.txt present'; else echo 'no DatQData.txt'; fi
