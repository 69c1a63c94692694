#!/usr/bin/env bash
. "$(dirname "$0")/../fixtures.sh"
iconv -f CP1250 -t UTF-8 C/WooFqDaz9/datVTXT/197503121/DatVT0.dll | crlf
