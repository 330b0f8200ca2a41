#!/usr/bin/env bash
# Loads the volume game's page twice in one browser profile: the first load finds no
# settings and turns the volume down from 80 to 70 on the volume screen, the second must find
# the volume of 70 in its settings.
#     check-settings.sh PAGE OUT_DIR
set -euo pipefail

page=$1
out=$2
rm -rf "$out"
mkdir -p "$out/profile"
run_page="$(dirname "$0")/run-page.py"
# The game's own lines, without those that Emscripten's SDL prints beside them.
game_lines() { grep -E '^(volume=|no settings file)' || true; }
# The first load ends in an abort, on purpose.
first=$({ "$run_page" --page "$page" --out "$out/first" --profile "$out/profile" --seconds 60 2>/dev/null || true; } |
  game_lines)
second=$("$run_page" --page "$page" --out "$out/second" --profile "$out/profile" --seconds 60 | game_lines)
if [ "$first" != "no settings file" ] || [ "$second" != "volume=70" ]; then
  echo "the volume set in one load of the page is not the volume of the next one" >&2
  echo "  first load:  $first (expected: no settings file)" >&2
  echo "  second load: $second (expected: volume=70)" >&2
  exit 1
fi
