#!/usr/bin/env bash
# web.sh [--test | --install PREFIX]
# Builds Tamo for the web in build/web with Debian's Emscripten: the library, and the demo
# and every example as a page (build/web/demo/run/tamo-demo.html, build/web/examples/<name>/
# example-<name>.html, each beside its .js, .wasm and .data). Installs what is missing first.
# With --test, also plays every page in headless Chromium and compares its pictures with
# their web references. With --install, also installs the web Tamo into PREFIX, where a
# game's web build finds it (-DCMAKE_FIND_ROOT_PATH=PREFIX, as Emscripten's toolchain finds
# packages only under the roots it is given).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
test=
prefix=
usage() { echo "Usage: tools/web.sh [--test | --install PREFIX]" >&2; exit 2; }
case ${1:-} in
  --test) [ $# -eq 1 ] || usage; test=1 ;;
  --install) [ $# -eq 2 ] && [ -n "$2" ] || usage; prefix=$2 ;;
  "") ;;
  *) usage ;;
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
if [ -n "$prefix" ]; then
  cmake --install "$build" --prefix "$prefix"
fi
