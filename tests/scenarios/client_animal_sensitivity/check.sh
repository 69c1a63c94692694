#!/usr/bin/env bash
# The animal's sensitivity lives only in the window: the stored value stays, and the marker of
# an animal went with the person's load.
od -An -tu1 C/WooFqDaz9/datC.dat
if [ -e C/WooFqDaz9/datAnimal.dat ]; then echo 'datAnimal.dat present'; else echo 'no datAnimal.dat'; fi
