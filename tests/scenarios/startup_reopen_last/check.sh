#!/usr/bin/env bash
ls C/WooFqDaz9
iconv -f CP1250 -t UTF-8 C/WooFqDaz9/AdresaAktFQT.txt | od -c | head -5
