#!/usr/bin/env bash
ls -1 C/WooFqDaz9/PrepSwich
