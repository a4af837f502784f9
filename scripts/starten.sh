#!/usr/bin/env bash
# Installs what is missing, builds Verdalo and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/abhaengigkeiten.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVERDALO_TESTS=OFF -DVERDALO_BENCH=OFF >/dev/null
cmake --build build-release -j"$(nproc)"

# Without a display the program says so in one line and how to start it under xvfb-run.
exec ./build-release/src/app/verdalo "$@"
