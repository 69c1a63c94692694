#!/usr/bin/env bash
# A switch file of another dialog that the save must leave alone.
mkdir -p C/WooFqDaz9/PrepSwich
printf 'kept' > C/WooFqDaz9/PrepSwich/DopButt31.dat
