#!/usr/bin/env bash
mkdir -p C/WooFqDaz9/PrepSwich
printf 'old content' > C/WooFqDaz9/PrepSwich/DopButt30.dat
printf 'kept' > C/WooFqDaz9/PrepSwich/DopButt31.dat
printf 'kept' > C/WooFqDaz9/PrepSwich/DopButt901.dat
