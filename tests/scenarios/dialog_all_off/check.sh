#!/usr/bin/env bash
stat -c '%n %s' C/WooFqDaz9/PrepSwich/*
