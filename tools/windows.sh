#!/usr/bin/env bash
# windows.sh
# Cross-builds Tamo for 64-bit Windows with Debian's MinGW-w64 in build/windows: first the
# libraries under it, from Debian's sources, into build/windows/deps (once; kept there).
# Installs what is missing first, and prints the step's time.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
case ${1:-} in
  "") ;;
  *) echo "Usage: tools/windows.sh" >&2; exit 2 ;;
esac

start=$SECONDS
"$root/tools/install-deps.sh" --windows
build="$root/build/windows"
"$root/tools/windows-deps.sh" "$build/deps"
echo "windows.sh: done in $((SECONDS - start)) s"
