#!/usr/bin/env bash
# Installs what is missing, checks that every C++ file is formatted as .clang-format says,
# builds Tamo three times (a normal build, one with AddressSanitizer and
# UndefinedBehaviorSanitizer, and one with clang), all with the library's warnings as errors,
# and runs every test in each (clang-tidy over the library's sources once, in the normal
# build), builds the web target and plays its pages in headless Chromium (tools/web.sh
# --test), then runs each fuzz target for TAMO_FUZZ_SECONDS (60 unless set).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/install-deps.sh" --test

jobs=$(nproc)
status=0
echo "== formatting"
"$root/tools/format.sh" --check || status=1
for variant in normal sanitize clang; do
  build="$root/build/$variant"
  sanitize=OFF
  compilers=()
  selection=()
  case $variant in
  sanitize) sanitize=ON ;;
  # clang-tidy reads the same sources whichever compiler builds them: once is enough.
  clang)
    compilers=(-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++)
    selection=(-E '^clang_tidy$')
    ;;
  esac
  echo "== $variant build"
  cmake -S "$root" -B "$build" -G Ninja -DTAMO_SANITIZE=$sanitize -DTAMO_WERROR=ON "${compilers[@]}" >/dev/null
  cmake --build "$build" -j "$jobs"
  echo "== $variant tests"
  ctest --test-dir "$build" -j "$jobs" --output-on-failure "${selection[@]}" || status=1
done
echo "== web build and tests"
"$root/tools/web.sh" --test || status=1
"$root/tools/fuzz.sh" "${TAMO_FUZZ_SECONDS:-60}" || status=1
exit $status
