#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over the library's own sources (Tamo/), with
# the compile commands of the given build directory; any finding fails the run.
# Usage: tools/tidy.sh BUILD_DIR
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
database="$build/compile_commands.json"
if [ ! -f "$database" ]; then
  echo "No $database: configure the build first" >&2
  exit 1
fi

# clang does not know GCC's -fno-gnu-unique; the commands clang-tidy reads go without it.
tidy_dir="$build/clang-tidy"
mkdir -p "$tidy_dir"
sed 's/ -fno-gnu-unique\b//g' "$database" >"$tidy_dir/compile_commands.json"

# The library's sources that this build compiles: not those generated in the build directory,
# which are not the library's own code, nor the twins of the other platform's build (the web
# build's files under Tamo/ are checked by no desktop build). The counts of warnings in
# system headers, which no check reports, are left out of the output.
python3 -c 'import json, sys; print("\0".join(sorted({e["file"] for e in json.load(open(sys.argv[1]))
    if e["file"].startswith(sys.argv[2])})), end="")' "$database" "$root/Tamo/" |
  xargs -0 -n 1 -P "$(nproc)" clang-tidy -p "$tidy_dir" --quiet --warnings-as-errors='*' \
    --header-filter="^$root/Tamo/" 2>&1 |
  sed '/^[0-9]* warnings\? generated\.$/d'
