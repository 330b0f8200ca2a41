#!/usr/bin/env bash
# Installs what is missing, checks that every C++ file is formatted as .clang-format says,
# builds Tamo twice (a normal build, and one with AddressSanitizer and
# UndefinedBehaviorSanitizer), both with the library's warnings as errors, and runs every test
# in both (the normal build's include clang-tidy over the library's sources), then runs each
# fuzz target for TAMO_FUZZ_SECONDS (60 unless set).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/install-deps.sh"

jobs=$(nproc)
status=0
echo "== formatting"
"$root/tools/format.sh" --check || status=1
for variant in normal sanitize; do
  build="$root/build/$variant"
  sanitize=OFF
  if [ "$variant" = sanitize ]; then sanitize=ON; fi
  echo "== $variant build"
  cmake -S "$root" -B "$build" -G Ninja -DTAMO_SANITIZE=$sanitize -DTAMO_WERROR=ON >/dev/null
  cmake --build "$build" -j "$jobs"
  echo "== $variant tests"
  ctest --test-dir "$build" -j "$jobs" --output-on-failure || status=1
done
"$root/tools/fuzz.sh" "${TAMO_FUZZ_SECONDS:-60}" || status=1
exit $status
