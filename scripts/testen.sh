#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer and
# runs every test. A sanitizer report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/abhaengigkeiten.sh
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVERDALO_SANITIZE=ON -DVERDALO_BENCH=ON >/dev/null
cmake --build build-test -j"$(nproc)"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# Once as in a plain container, once as on a German desktop: no result may depend on it.
for gebietsschema in C.UTF-8 de_DE.UTF-8; do
    echo "== Tests unter LC_ALL=$gebietsschema"
    LC_ALL=$gebietsschema ctest --test-dir build-test --output-on-failure -j"$(nproc)"
done
