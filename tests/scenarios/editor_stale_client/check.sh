#!/usr/bin/env bash
# Nothing was handed on.
ls C/WooFqDaz9/qFqEdit.dat 2>&1 | sed 's/.*No such file.*/no qFqEdit.dat/'
