#!/usr/bin/env bash
# run-web-bench.sh [BUILD_DIR]
# Plays the web benchmark's page in headless Chromium twice, paced and unpaced, and prints its
# figures, then the sizes of the hello example's module (built by tools/web.sh in build/web).
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build/web}
page="$build/bench/web/web-bench.html"
run_page=("$root/tests/web/run-page.py" --page "$page" --seconds 240 --isolated)
"${run_page[@]}" --out "$build/bench/web/paced" | grep -v '^SDL_'
"${run_page[@]}" --out "$build/bench/web/unpaced" --variable TAMO_UNPACED=1 | grep -v '^SDL_'
for file in "$build/examples/hello/example-hello.wasm" "$build/examples/hello/example-hello.js"; do
  printf '%s: %d bytes, %d gzipped\n' "$(basename "$file")" "$(stat -c %s "$file")" "$(gzip -9 -c "$file" | wc -c)"
done
