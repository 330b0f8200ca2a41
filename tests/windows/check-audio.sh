#!/usr/bin/env bash
# The audio of a game of the Windows build under Wine, where there is no sound server: through
# WASAPI, the path a player's Windows takes, on a null ALSA device; and where ALSA has no
# device at all, through the silent fallback, or stopped with the device's error when
# TAMO_REQUIRE_AUDIO=1 asks for sound. ALSA reads a configuration of the test's own
# (ALSA_CONFIG_PATH), never the machine's. Each run that plays draws the game's reference
# picture.
#     check-audio.sh RUN GAME SOURCE_DIR OUT_DIR FRAME
# RUN runs a Windows program (tools/windows-run.sh), on the display of DISPLAY.
set -euo pipefail

run=$1
game=$2
source=$3
out=$4
frame=$5

rm -rf "$out"
mkdir -p "$out"
printf 'pcm.!default {\n  type null\n}\n' >"$out/null-device.conf"
printf '# No device.\n' >"$out/no-device.conf"

# play NAME CONFIGURATION VARIABLE...: the game to FRAME, its status the function's, its
# output kept in NAME.txt and its picture in NAME/.
play() {
  local name=$1 configuration=$2
  shift 2
  mkdir -p "$out/$name"
  (cd "$(dirname "$game")" && env -u SDL_AUDIODRIVER ALSA_CONFIG_PATH="$out/$configuration" TAMO_UNPACED=1 \
    TAMO_HEADLESS=1 "TAMO_QUIT_AFTER=$((frame + 1))" "TAMO_SCREENSHOTS=$out/$name:$frame" "$@" "$run" \
    "./$(basename "$game")" >>"$out/$name.txt" 2>&1)
}
fail() {
  echo "$1; the game's output:" >&2
  cat "$out/$2.txt" >&2
  exit 1
}
drawn() {
  cmp -s "$source/expected.png" "$out/$1/frame-$frame.png" || fail "$1: frame $frame is not $source/expected.png" "$1"
}

play wasapi null-device.conf TAMO_REQUIRE_AUDIO=1 || fail "WASAPI did not open on the null device" wasapi
drawn wasapi
play fallback no-device.conf || fail "the game did not play on without a device" fallback
grep -q "the game plays without sound" "$out/fallback.txt" || fail "the silent fallback was not said" fallback
drawn fallback
if play required no-device.conf TAMO_REQUIRE_AUDIO=1; then
  fail "TAMO_REQUIRE_AUDIO=1 did not stop the game without a device" required
fi
grep -q "the audio device cannot be opened" "$out/required.txt" || fail "the device's error was not said" required
