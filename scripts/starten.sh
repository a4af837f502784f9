#!/usr/bin/env bash
# Installs what is missing, builds Verdalo and starts it. Arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/abhaengigkeiten.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVERDALO_TESTS=OFF -DVERDALO_BENCH=OFF >/dev/null
cmake --build build-release -j"$(nproc)"

if [ "$#" -eq 0 ]; then set -- --help; fi
exec ./build-release/src/app/verdalo-cli "$@"
