#!/usr/bin/env bash
# The graph draws on the working copy only: the results file is as it was.
echo "bytes changed: $(cmp -l before.dat C/WooFqDaz9/ClientDatFull/197503121.dat | wc -l)"
