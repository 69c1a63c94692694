#!/usr/bin/env bash
find . -mindepth 1 | sort | while read -r f; do
  if [ -d "$f" ]; then echo "$f/"; else echo "$f $(stat -c %s "$f")"; fi
done
