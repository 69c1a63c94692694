#!/usr/bin/env bash
. "$(dirname "$0")/../fixtures.sh"
od -An -tx1 C/WooFqDaz9/datVTXT/197503121/DatVT0.dll
iconv -f CP1251 -t UTF-8 C/WooFqDaz9/datVTXT/197503121/DatVT0.dll | crlf
