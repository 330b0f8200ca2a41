#!/usr/bin/env bash
# Builds the libFuzzer targets with clang under build/fuzz and runs them side by side, each
# for SECONDS (default 60). A crash, a leak, a hang or a failed check fails the run and prints
# the input that caused it, which stays under build/fuzz/fuzz/artifacts/.
# Usage: tools/fuzz.sh [SECONDS]
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
build="$root/build/fuzz"
echo "== fuzz targets, ${seconds} s each"
cmake -S "$root" -B "$build" -G Ninja -DTAMO_BUILD_FUZZ=ON -DTAMO_FUZZ_SECONDS="$seconds" \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$build" -j "$(nproc)" --target fuzz_targets
ctest --test-dir "$build" -j "$(nproc)" --output-on-failure -V | grep -v '^[0-9]*: Test command:\|^[0-9]*: Environment\|^[0-9]*: Working Directory'
