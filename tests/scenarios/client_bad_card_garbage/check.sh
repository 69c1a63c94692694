#!/usr/bin/env bash
# The card is as it was; in the data root there is nothing but what the start-up makes, the
# hand-over of the chosen card's path to the frequency tool and the fixtures.
LC_ALL=C
shopt -s globstar dotglob
cmp before-card.bin 'C/NelvoTherapy/QDBZ5/Hlína Ota 07071977.txt' && echo 'card unchanged'
for f in **; do
  if [ -d "$f" ]; then echo "$f/"; else echo "$f"; fi
done
