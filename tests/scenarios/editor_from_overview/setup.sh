#!/usr/bin/env bash
# Novák with three detections (see overview_detections), each with main programs of its own.
set -e
. "$(dirname "$0")/../fixtures.sh"
. "$(dirname "$0")/../overview_fixtures.sh"
. "$(dirname "$0")/../editor_fixtures.sh"
overview_novak 3
editor_pictures
editor_programs 197503121 1 1 111:1 112:2
editor_programs 197503121 2 1 222:3
editor_programs 197503121 3 1 333:4 334:5 335:6
