#!/usr/bin/env bash
# The stored sensitivity stays; the animal loaded last leaves its marker.
od -An -tu1 C/WooFqDaz9/datC.dat
if [ -e C/WooFqDaz9/datAnimal.dat ]; then echo 'datAnimal.dat present'; else echo 'no datAnimal.dat'; fi
