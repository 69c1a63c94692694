#!/usr/bin/env bash
. "$(dirname "$0")/../fixtures.sh"
. "$(dirname "$0")/../export_fixtures.sh"
export_files C/NelvoTherapy/Program
find C/NelvoTherapy/Protocol -type f | LC_ALL=C sort
export_files C/NelvoTherapy/Protocol/*SUMA.txt
