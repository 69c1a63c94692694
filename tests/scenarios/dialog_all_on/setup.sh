#!/usr/bin/env bash
# Switch files outside the dialog: no dialog's number, another dialog's, a number the dialog's
# block lies next to; and one of the dialog's own with content, which becomes empty.
mkdir -p C/WooFqDaz9/PrepSwich
printf 'x' > C/WooFqDaz9/PrepSwich/DopButt901.dat
printf 'x' > C/WooFqDaz9/PrepSwich/DopButt279.dat
printf 'x' > C/WooFqDaz9/PrepSwich/DopButt299.dat
printf 'x' > C/WooFqDaz9/PrepSwich/DopButt290.dat
