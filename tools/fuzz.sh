#!/usr/bin/env bash
# Builds the libFuzzer targets with clang under build/fuzz and runs them side by side, each
# for SECONDS (default 60): every target, or the TARGETs named. A crash, a leak, a hang or a
# failed check fails the run and prints the input that caused it, which stays under
# build/fuzz/fuzz/artifacts/. With --replay, runs TARGET once on FILE (a reproducer) and says
# whether it passes.
# Usage: tools/fuzz.sh [SECONDS [TARGET...]]
#        tools/fuzz.sh --replay TARGET FILE
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/fuzz"

usage() {
  echo "usage: tools/fuzz.sh [SECONDS [TARGET...]] | tools/fuzz.sh --replay TARGET FILE" >&2
  exit 2
}

# The targets are the names of fuzz/CMakeLists.txt's tamo_fuzz lines.
known_targets=$(sed -n 's/^tamo_fuzz(\([^ ]*\) .*/\1/p' "$root/fuzz/CMakeLists.txt")
check_target() {
  if ! grep -qx -- "$1" <<<"$known_targets"; then
    echo "tools/fuzz.sh: no fuzz target \"$1\"; the targets are: $(echo $known_targets)" >&2
    exit 2
  fi
}

configure() {
  cmake -S "$root" -B "$build" -G Ninja -DTAMO_BUILD_FUZZ=ON "$@" \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
}

if [ "${1:-}" = --replay ]; then
  [ $# -eq 3 ] || usage
  check_target "$2"
  [ -f "$3" ] || { echo "tools/fuzz.sh: no file \"$3\"" >&2; exit 2; }
  configure
  # The sanitizers' options of the fuzz tests, which fuzz/CMakeLists.txt gives ctest.
  export LSAN_OPTIONS="suppressions=$build/fuzz/lsan-$2.supp:print_suppressions=0"
  export UBSAN_OPTIONS=print_stacktrace=1
  cmake --build "$build" -j "$(nproc)" --target "fuzz_$2"
  exec "$root/fuzz/run-target.sh" --replay "$build/fuzz/fuzz_$2" "$3"
fi

seconds=${1:-60}
[[ $seconds =~ ^[0-9]+$ ]] || usage
shift $(($# > 0 ? 1 : 0))
for target in "$@"; do
  check_target "$target"
done
echo "== fuzz targets, ${seconds} s each"
configure -DTAMO_FUZZ_SECONDS="$seconds"
if [ $# -eq 0 ]; then
  cmake --build "$build" -j "$(nproc)" --target fuzz_targets
  selection=()
else
  cmake --build "$build" -j "$(nproc)" --target "${@/#/fuzz_}"
  selection=(-R "^fuzz_($(IFS='|'; echo "$*"))\$")
fi
ctest --test-dir "$build" -j "$(nproc)" --output-on-failure -V "${selection[@]}" \
  | grep -v '^[0-9]*: Test command:\|^[0-9]*: Environment\|^[0-9]*: Working Directory'
