#!/usr/bin/env bash
mkdir -p C/WooFqDaz9/PrepSwich
for n in $(seq 280 298); do : > C/WooFqDaz9/PrepSwich/DopButt$n.dat; done
printf 'x' > C/WooFqDaz9/PrepSwich/DopButt901.dat
printf 'x' > C/WooFqDaz9/PrepSwich/DopButt279.dat
printf 'x' > C/WooFqDaz9/PrepSwich/DopButt299.dat
