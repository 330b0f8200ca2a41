#!/usr/bin/env bash
# run-close.sh BUILD_DIR SOURCE_DIR [LIBRARY_DIR [LOVE]]
# Times ESC to the window's going on a private X server, with SDL's dummy audio driver and
# through a PulseAudio server of its own whose only sink is a null one; with the dummy driver
# also the peers that were found, SFML (which opens no audio), Allegro 5 and LÖVE 11 (theirs to
# OpenAL Soft's null output; LOVE is LÖVE's program, empty when it was not found). LIBRARY_DIR,
# when given and not empty, holds another libtamo.so.1 for the game to run on (an older build,
# say), which the game finds before its own.
set -euo pipefail
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
work=$(mktemp -d)
pulse=""
cleanup() {
  if [ -n "$pulse" ]; then kill "$pulse" 2>/dev/null || true; wait "$pulse" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
cp "$source/data/tamolibfont.png" "$work/"
cd "$work"
if [ -n "${3:-}" ]; then
  export LD_LIBRARY_PATH=$(cd "$3" && pwd)
fi
love=${4:-}
game=$build/bench/system/close_game
bench=$build/bench/system/close_bench
echo "nproc $(nproc), $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), load average $(cut -d' ' -f1-3 /proc/loadavg)"
SDL_AUDIODRIVER=dummy "$source/tools/with-xvfb.sh" "$bench" "dummy audio" "$game"
peer() {  # NAME WHAT_BRINGS_IT PROGRAM [ARGUMENT...]
  local name=$1 package=$2
  shift 2
  if [ -x "$1" ]; then
    ALSOFT_DRIVERS=null "$source/tools/with-xvfb.sh" "$bench" "$name" "$@"
  else
    echo "(no $name beside Tamo: $package was not found when this was built)"
  fi
}
peer SFML libsfml-dev "$build/bench/system/close_sfml"
peer "Allegro 5" liballegro5-dev "$build/bench/system/close_allegro"
peer "LÖVE 11" love "${love:-/nonexistent}" "$source/bench/love" close

command -v pulseaudio >/dev/null || { echo "no PulseAudio here (Debian package pulseaudio)"; exit 0; }
export XDG_RUNTIME_DIR=$work/runtime HOME=$work
mkdir -m 700 "$XDG_RUNTIME_DIR"
pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit --log-target=stderr --log-level=error \
  -L module-null-sink -L module-native-protocol-unix 2>"$work/pulse.log" &
pulse=$!
for _ in $(seq 100); do
  [ -S "$XDG_RUNTIME_DIR/pulse/native" ] && break
  sleep 0.1
done
[ -S "$XDG_RUNTIME_DIR/pulse/native" ] || { echo "PulseAudio did not start:"; cat "$work/pulse.log"; exit 1; }
SDL_AUDIODRIVER=pulseaudio "$source/tools/with-xvfb.sh" "$bench" "PulseAudio, null sink" "$game"
