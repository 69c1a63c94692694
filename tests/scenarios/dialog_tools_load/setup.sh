#!/usr/bin/env bash
mkdir -p C/WooFqDaz9/PrepSwich
: > C/WooFqDaz9/PrepSwich/DopButt286.dat
: > C/WooFqDaz9/PrepSwich/DopButt0287.dat
: > C/WooFqDaz9/PrepSwich/DopButt279.dat
: > C/WooFqDaz9/DarkColor.dat
