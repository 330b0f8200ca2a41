#!/usr/bin/env bash
# Installs what is missing, checks that every C++ file is formatted as .clang-format says,
# builds Tamo three times (a normal build, one with AddressSanitizer and
# UndefinedBehaviorSanitizer, and one with clang), all with the library's warnings as errors,
# and runs every test in each (clang-tidy over the library's sources once, in the normal
# build), builds the web target and plays its pages in headless Chromium (tools/web.sh
# --test), cross-builds for Windows and plays the games under Wine (tools/windows.sh --test),
# then runs each fuzz target for TAMO_FUZZ_SECONDS (60 unless set). Fails, naming
# them, if the run leaves files in the source tree outside build/, new or changed.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/install-deps.sh" --test

# Every file that git does not hold as committed, with a hash of its bytes, so that a file
# changed again shows too; ignored files count (games run from the tree leave system.ini),
# build/ does not.
tree_state() {
  local line
  git -C "$root" status --porcelain --ignored=matching --untracked-files=all | { grep -v '^.. build/$' || true; } |
    while IFS= read -r line; do
      echo "$line $(sha1sum <"$root/${line:3}" 2>/dev/null | cut -c1-40)"
    done | sort
}

before=
if git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  before=$(tree_state)
fi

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
echo "== Windows build and tests"
"$root/tools/windows.sh" --test || status=1
"$root/tools/fuzz.sh" "${TAMO_FUZZ_SECONDS:-60}" || status=1

echo "== the source tree"
if ! git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  echo "not a git checkout: what the run left in the tree is not checked"
else
  after=$(tree_state)
  left=$(comm -13 <(echo "$before") <(echo "$after"))
  gone=$(comm -23 <(echo "$before") <(echo "$after"))
  if [ -n "$left$gone" ]; then
    echo "the run left the source tree changed, outside build/:"
    [ -z "$left" ] || printf 'new or changed:\n%s\n' "$left"
    [ -z "$gone" ] || printf 'gone or changed, as they were before the run:\n%s\n' "$gone"
    status=1
  else
    echo "the run left the source tree as it found it"
  fi
fi
exit $status
