#!/usr/bin/env bash
# windows.sh [--test]
# Cross-builds Tamo for 64-bit Windows with Debian's MinGW-w64 in build/windows: the libraries
# under it from Debian's sources into build/windows/deps (once; kept there), then tamo.dll
# with its import library, and the demo and every example as .exe. Installs what is missing
# first. With --test, also plays the demo and every example under Wine, on one private X
# server and with one wineserver in the build tree's own Wine prefix, ended when the tests
# end, and compares their pictures with the references. Prints the step's time.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
test=OFF
case ${1:-} in
  --test) test=ON ;;
  "") ;;
  *) echo "Usage: tools/windows.sh [--test]" >&2; exit 2 ;;
esac

start=$SECONDS
if [ $test = ON ]; then
  "$root/tools/install-deps.sh" --test
else
  "$root/tools/install-deps.sh" --windows
fi
build="$root/build/windows"
"$root/tools/windows-deps.sh" "$build/deps"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/WindowsToolchain.cmake" -DTAMO_WERROR=ON \
  -DTAMO_BUILD_TESTS=$test -DTAMO_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j "$(nproc)"
status=0
if [ $test = ON ]; then
  export WINEPREFIX="$build/wine"
  # One game at a time: they share the display and the wineserver.
  "$root/tools/with-xvfb.sh" ctest --test-dir "$build" --output-on-failure || status=1
  wineserver -k 2>/dev/null || true
fi
echo "windows.sh: done in $((SECONDS - start)) s"
exit $status
