#!/usr/bin/env bash
ls C/WooFqDaz9 | grep -c datAnimal.dat
