#!/usr/bin/env bash
# The damaged results files are as they were and got no pathogen file; the sound client did.
for ident in 197503121 196011051; do
  f=C/WooFqDaz9/ClientDatFull/$ident.dat
  cmp "before-$ident.dat" "$f" && echo "$ident.dat unchanged: $(stat -c %s "$f") bytes," \
    "first bytes$(od -An -tu1 -N 3 "$f")"
done
ls C/WooFqDaz9/ClientDatFull
