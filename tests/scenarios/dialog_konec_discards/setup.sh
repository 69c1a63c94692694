#!/usr/bin/env bash
mkdir -p C/WooFqDaz9/PrepSwich
: > C/WooFqDaz9/PrepSwich/DopButt30.dat
: > C/WooFqDaz9/PrepSwich/DopButt286.dat
