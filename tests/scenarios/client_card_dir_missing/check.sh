#!/usr/bin/env bash
# No card and no results file anywhere, and no card folder was made up.
shopt -s globstar nullglob
for f in C/**/*1975*; do echo "$f"; done
ls -1 C
