#!/usr/bin/env bash
ls -1 C/NelvoTherapy/QDBZ5 C/WooFqDaz9/ClientDatFull
