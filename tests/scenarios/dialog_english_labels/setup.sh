#!/usr/bin/env bash
mkdir -p C/WooFqDaz9
printf '\001\000\000\000' > C/WooFqDaz9/dLangv.dat
