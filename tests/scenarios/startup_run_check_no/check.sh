#!/usr/bin/env bash
ls C/WooFqDaz9 | grep -x RunNVTher.dat
