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
# hello's module has its targets, in KB of 1,000 bytes (the stricter reading): at most 700,
# and 350 gzipped.
for file in "$build/examples/hello/example-hello.wasm" "$build/examples/hello/example-hello.js"; do
  awk -v name="$(basename "$file")" -v bytes="$(stat -c %s "$file")" -v gzipped="$(gzip -9 -c "$file" | wc -c)" \
    -v is_module="$([[ $file == *.wasm ]] && echo 1)" 'BEGIN {
      printf "%s: %d bytes (%.1f KB), %d gzipped (%.1f KB)", name, bytes, bytes / 1000, gzipped, gzipped / 1000
      if (is_module) {
        printf "; target <= 700 KB, <= 350 KB gzipped: %s", bytes <= 700000 && gzipped <= 350000 ? "met" : "NOT met"
      }
      printf "\n"
    }'
done
