#!/usr/bin/env bash
# The settings of a game of the Windows build under Wine, across two runs: the player raises
# the volume on F2's screen and leaves with ESC, and the game saves system.ini over the file
# that was there, keeping its section added by hand; the next run reads the file and writes
# it back unchanged. The game's folder has a name in Japanese, which the system's code page
# need not hold.
#     check-settings.sh RUN GAME CAPTION OUT_DIR
# RUN runs a Windows program (tools/windows-run.sh), on the display of DISPLAY; the keys go
# to the window under the pointer (xdotool), as there is no window manager.
set -euo pipefail

run=$1
game=$2
caption=$3
out=$4

rm -rf "$out"
mkdir -p "$out/ゲーム"
cp "$game" "$out/ゲーム/"
printf '[Audio]\r\nvolume=50\r\n[Mine]\r\nkept=1\r\n' >"$out/ゲーム/system.ini"

# play NAME VARIABLE...: the game, its output kept in a file of its own.
play() {
  local name=$1
  shift
  (cd "$out/ゲーム" && env TAMO_HEADLESS=1 SDL_AUDIODRIVER=dummy "$@" "$run" "./$(basename "$game")" \
    >>"$out/$name.txt" 2>&1)
}
# xdotool's steps for a key held a little longer than a frame.
hold() { echo "keydown $1 sleep ${2:-0.15} keyup $1 sleep 0.3"; }

play screens &
game_pid=$!
status=0
# Bounded: a window that never appears fails the test instead of holding it.
window=$(timeout 60 xdotool search --sync --name "^$caption\$" | head -n 1) || status=1
if [ $status -eq 0 ]; then
  # shellcheck disable=SC2046
  xdotool mousemove --window "$window" 5 5 sleep 0.3 $(hold F2) $(hold Right 0.5) $(hold Return) $(hold Escape) \
    || status=1
fi
if ! timeout 60 tail --pid=$game_pid -f /dev/null; then
  kill "$game_pid" 2>/dev/null || true
  echo "the game did not end after ESC; its output:" >&2
  cat "$out/screens.txt" >&2
  exit 1
fi
wait "$game_pid" || { echo "the game ended with status $?; its output:" >&2; cat "$out/screens.txt" >&2; exit 1; }
[ $status -eq 0 ] || { echo "the game's window was not found, or the keys were not sent" >&2; exit 1; }

saved=$(cat "$out/ゲーム/system.ini")
volume=$(sed -n 's/^volume=\([0-9]*\)\r$/\1/p' <<<"$saved" | head -n 1)
[ "${volume:-0}" -gt 50 ] || { echo "the volume raised on F2's screen was not saved:" >&2; echo "$saved" >&2; exit 1; }
grep -q $'^kept=1\r$' <<<"$saved" || { echo "the section added by hand was lost:" >&2; echo "$saved" >&2; exit 1; }
leftovers=$(cd "$out/ゲーム" && ls | grep -v -x -e system.ini -e "$(basename "$game")" || true)
[ -z "$leftovers" ] || { echo "the save left files beside system.ini: $leftovers" >&2; exit 1; }

play again TAMO_QUIT_AFTER=5 || { echo "the second run failed; its output:" >&2; cat "$out/again.txt" >&2; exit 1; }
[ "$(cat "$out/ゲーム/system.ini")" = "$saved" ] || { echo "the second run did not read the file back as saved" >&2; exit 1; }
