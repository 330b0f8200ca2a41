#!/usr/bin/env bash
# web.sh [--test]
# Builds Tamo for the web in build/web with Debian's Emscripten: the library, and the demo
# and every example as a page (build/web/demo/run/tamo-demo.html, build/web/examples/<name>/
# example-<name>.html, each beside its .js, .wasm and .data). Installs what is missing first.
# With --test, also plays every page in headless Chromium and compares its pictures with
# their web references.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
test=
case ${1:-} in
  --test) test=1 ;;
  "") ;;
  *) echo "Usage: tools/web.sh [--test]" >&2; exit 2 ;;
esac

if [ -n "$test" ]; then
  "$root/tools/install-deps.sh" --test
else
  "$root/tools/install-deps.sh" --web
fi
jobs=$(nproc)
build="$root/build/web"
emcmake cmake -S "$root" -B "$build" -G Ninja -DTAMO_WERROR=ON -DTAMO_BUILD_TESTS=$([ -n "$test" ] && echo ON || echo OFF) >/dev/null
cmake --build "$build" -j "$jobs"
if [ -n "$test" ]; then
  ctest --test-dir "$build" -j "$jobs" --output-on-failure
fi
