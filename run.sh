#!/usr/bin/env bash
# Installs what is missing, builds the program, lays out the installation content under the
# data root and starts the program.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
build=build/release
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DNVT_TESTS=OFF -DNVT_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target nvt nvt-install
"$build/tools/nvt-install/nvt-install" install-content
exec "$build/tools/nvt/nvt"
