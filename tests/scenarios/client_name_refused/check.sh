#!/usr/bin/env bash
# Only the corrected card and its results file exist anywhere.
shopt -s globstar nullglob
for f in C/**/*1975*; do echo "$f"; done
