#!/usr/bin/env bash
find . -type f | sort
cat C/neni/jiny.dat | tr -d '\r'
