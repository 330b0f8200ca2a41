#!/usr/bin/env bash
# Runs one example headless and unpaced through tamo-run, replaying its recorded input if it
# has one, and compares the screenshot of one frame with the example's reference picture:
#     check-example.sh TAMO_RUN COMPARE_PNG SOURCE_DIR RUN_DIR NAME FRAME [RECORDING]
# A picture that differs is kept beside a difference image, and both are named. With
# TAMO_UPDATE_EXAMPLES=1 the new picture replaces the reference instead.
set -euo pipefail

tamo_run=$1
compare=$2
source=$3
run=$4
name=$5
frame=$6
recording=${7:-}

shots="$run/screenshots"
rm -rf "$shots"
options=(--headless --unpaced --frames $((frame + 1)) --screenshots "$shots" --at "$frame")
if [ -n "$recording" ]; then
  options+=(--replay "$source/$recording")
fi
(cd "$run" && "$tamo_run" "${options[@]}" -- "./example-$name")

actual="$shots/frame-$frame.png"
expected="$source/expected.png"
[ -f "$actual" ] || { echo "example $name: no screenshot of frame $frame was written" >&2; exit 1; }
if [ "${TAMO_UPDATE_EXAMPLES:-}" = 1 ]; then
  cp "$actual" "$expected"
  echo "example $name: $expected updated"
  exit 0
fi
if ! "$compare" "$expected" "$actual" "$run/difference.png"; then
  echo "example $name: frame $frame is not its reference picture $expected" >&2
  echo "  new picture: $actual" >&2
  echo "  difference:  $run/difference.png (differing pixels in magenta)" >&2
  exit 1
fi
