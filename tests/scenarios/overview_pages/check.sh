#!/usr/bin/env bash
# Count, chosen detection and the page's first detection as the file holds them.
od -An -tu1 -N3 C/WooFqDaz9/ClientDatFull/197503121.dat | tr -s ' ' | sed 's/^ //'
