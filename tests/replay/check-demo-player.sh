#!/usr/bin/env bash
# check-demo-player.sh XWD_TO_PNG
# The demo's scripted player stops as soon as the demo has ended, saying so, instead of
# waiting for a window or a key that no longer comes: stand-ins for the demo crash before
# their window appears, or while it is being played.
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
xwd_to_png=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/game" "$work/shots"
status=0

# expect DESCRIPTION TEXT DEMO: the player fails with TEXT when tamo-demo is the script DEMO.
expect() {
  printf '#!/usr/bin/env bash\n%s\n' "$3" >"$work/game/tamo-demo"
  chmod +x "$work/game/tamo-demo"
  local output actual
  output=$("$root/tools/with-xvfb.sh" "$root/tools/demo-player.sh" "$work/game" "$work/shots" "$xwd_to_png" 2>&1)
  actual=$?
  if [ $actual -ne 1 ] || [[ $output != *"$2"* ]]; then
    echo "a demo that $1: exit $actual, output: $output"
    status=1
  fi
}

expect "crashes at once" "demo-player: the demo ended (exit status 139) before its window appeared" 'kill -SEGV $$'
# xlogo stands in for the window, captioned as the demo's is.
expect "crashes in play" "demo-player: the demo ended (exit status 134) before the " \
  'xlogo -title "Tamo Star Catcher" & sleep 2; kill $!; kill -ABRT $$'
[ $status -ne 0 ] || echo "the player stops on a demo that has ended, and says so"
exit $status
