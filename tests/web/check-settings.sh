#!/usr/bin/env bash
# Loads the volume game's page twice in one browser profile: the first load finds no
# settings and turns the volume down from 80 to 70 on the volume screen, the second must find
# the volume of 70 in its settings.
#     check-settings.sh PAGE OUT_DIR [RECORD LINE]
# With RECORD, a JavaScript expression, the profile's IndexedDB holds it as the record of
# system.ini before the first load, which must print LINE about it and nothing else about the
# settings; its save replaces the record, and the second load reads it without a word.
set -euo pipefail

page=$1
out=$2
record=${3:-}
line=${4:-}
rm -rf "$out"
mkdir -p "$out/profile"
run_page="$(dirname "$0")/run-page.py"
plant=()
if [ -n "$record" ]; then
  # Run at the page's start, before its module: the database's first opening makes the store
  # and puts the record, and IndexedDB lets the module's opening through only after it.
  cat >"$out/plant.js" <<EOF
var request = indexedDB.open('/settings', 21);
request.onupgradeneeded = function () {
  var store = request.result.createObjectStore('FILE_DATA');
  store.createIndex('timestamp', 'timestamp', {unique: false});
  store.put($record, '/settings/system.ini');
};
EOF
  plant=(--page-script "$out/plant.js")
fi
# The game's own lines, without those that Emscripten's SDL prints beside them.
game_lines() { grep -E '^(volume=|no settings file)' || true; }
settings_lines() { grep -E '^Tamo: .*settings' "$1" || true; }
# The first load ends in an abort, on purpose; a second that fails prints no volume.
first=$({ "$run_page" --page "$page" --out "$out/first" --profile "$out/profile" --seconds 60 "${plant[@]}" \
  2>"$out/first.errors" || true; } | game_lines)
second=$({ "$run_page" --page "$page" --out "$out/second" --profile "$out/profile" --seconds 60 \
  2>"$out/second.errors" || true; } | game_lines)
if [ "$first" != "no settings file" ] || [ "$second" != "volume=70" ]; then
  echo "the volume set in one load of the page is not the volume of the next one" >&2
  echo "  first load:  $first (expected: no settings file)" >&2
  echo "  second load: $second (expected: volume=70)" >&2
  cat "$out/first.errors" "$out/second.errors" >&2
  exit 1
fi
if [ "$(settings_lines "$out/first.errors")" != "$line" ] || [ -n "$(settings_lines "$out/second.errors")" ]; then
  echo "the loads' lines about the settings are not the expected ones" >&2
  echo "  first load:  $(settings_lines "$out/first.errors") (expected: ${line:-none})" >&2
  echo "  second load: $(settings_lines "$out/second.errors") (expected: none)" >&2
  exit 1
fi
