#!/usr/bin/env bash
# Checks that the committed sounds are exactly what tools/make-sounds.cpp writes.
# Usage: check-assets.sh MAKE_SOUNDS ROOT
set -euo pipefail

make_sounds=$1
root=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/game" "$work/test"
"$make_sounds" "$work/game" "$work/test"

status=0
compared=0
for pair in "game:$root/data/audio" "test:$root/tests/audio/data"; do
  written=$work/${pair%%:*}
  committed=${pair#*:}
  for file in "$written"/*; do
    name=$(basename "$file")
    compared=$((compared + 1))
    if ! cmp -s "$file" "$committed/$name"; then
      echo "differs from the generator's output: $committed/$name"
      status=1
    fi
  done
done
echo "$compared sound files compared"
exit $status
