#!/usr/bin/env bash
ls C/WooFqDaz9
