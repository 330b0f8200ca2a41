#!/usr/bin/env bash
# check-web-new-game.sh BUILD_DIR TAMO_NEW TAMO_PACK
# tamo-new's game as a web page, outside Tamo's tree, against the web build installed into a
# prefix of its own: the one command of its README configures, builds and runs its replay
# test as a page in headless Chromium, which passes with the web reference that the template
# carries and fails when the game draws otherwise; its page packs with the licences of what
# it links.
set -euo pipefail
build=$1
tamo_new=$2
tamo_pack=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "$*"
  exit 1
}

cmake --install "$build" --prefix "$work/prefix" >"$work/install.log" 2>&1 \
  || { cat "$work/install.log"; fail "the web build does not install"; }
(cd "$work" && "$tamo_new" Starfall >/dev/null)
game="$work/Starfall"
command=$(grep -o -F 'cmake --workflow --preset web' "$game/README.md" | head -1)
[ -n "$command" ] || fail "the new game's README does not say how to build its page"

# the game's one command, with the prefix where Tamo is installed
web_workflow() {
  (cd "$game" && TAMO_WEB_PREFIX="$work/prefix" TAMO_UPDATE_EXAMPLES='' $command) >"$work/workflow.log" 2>&1
}

echo "== built, and its replay test passes as a page"
web_workflow || { cat "$work/workflow.log"; fail "the new game's web build or its replay page failed"; }
grep -q 'replay_web .*Passed' "$work/workflow.log" || { cat "$work/workflow.log"; fail "the replay page did not run"; }

echo "== the replay page sees a change"
sed -i 's/^constexpr int SPEED = 4;$/constexpr int SPEED = 5;/' "$game/src/main.cpp"
grep -q -x 'constexpr int SPEED = 5;' "$game/src/main.cpp" || fail "the change of speed no longer applies to the template"
! web_workflow || fail "the replay page passed a game that moves faster"
grep -q 'is not its reference picture' "$work/workflow.log" \
  || { cat "$work/workflow.log"; fail "the replay page failed without the comparison's report"; }
sed -i 's/^constexpr int SPEED = 5;$/constexpr int SPEED = 4;/' "$game/src/main.cpp"
web_workflow || { cat "$work/workflow.log"; fail "the game set back did not pass again"; }

echo "== its page packed"
"$tamo_pack" --web "$game/build-web/Starfall.html" --output "$work/Starfall.zip" >/dev/null
listing=$(python3 -m zipfile -l "$work/Starfall.zip" | awk 'NR > 1 { print $1 }' | sort | xargs)
expected="Starfall.data Starfall.js Starfall.wasm index.html licenses/emscripten.txt licenses/libpng1.6.txt"
expected+=" licenses/tamo-font-OFL.txt licenses/tamo.txt licenses/zlib.txt"
[ "$listing" = "$expected" ] || fail "the new game's zip holds $listing, expected $expected"
echo "tamo-new's game builds as a page with one command, and its replay test plays there"
