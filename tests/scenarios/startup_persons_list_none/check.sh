#!/usr/bin/env bash
ls C/WooFqDaz9 | grep -E 'customer5|DataKurz|datTrii'
if [ -f C/WooFqDaz9/DataKurz.dat ]; then od -An -tf8 C/WooFqDaz9/DataKurz.dat; fi
