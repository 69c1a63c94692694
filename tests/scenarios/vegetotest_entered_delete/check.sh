#!/usr/bin/env bash
echo "files left in the client's vegetotest folder: $(ls -A C/WooFqDaz9/datVTXT/197503121 | wc -l)"
