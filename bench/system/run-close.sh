#!/usr/bin/env bash
# run-close.sh BUILD_DIR SOURCE_DIR [LIBRARY_DIR]
# Times ESC to the window's going on a private X server, with SDL's dummy audio driver and
# through a PulseAudio server of its own whose only sink is a null one. LIBRARY_DIR, when
# given, holds another libtamo.so.1 for the game to run on (an older build, say), which the
# game finds before its own.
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
if [ $# -ge 3 ]; then
  export LD_LIBRARY_PATH=$(cd "$3" && pwd)
fi
game=$build/bench/system/close_game
bench=$build/bench/system/close_bench
echo "nproc $(nproc), $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), load average $(cut -d' ' -f1-3 /proc/loadavg)"
SDL_AUDIODRIVER=dummy "$source/tools/with-xvfb.sh" "$bench" "$game" "dummy audio"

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
SDL_AUDIODRIVER=pulseaudio "$source/tools/with-xvfb.sh" "$bench" "$game" "PulseAudio, null sink"
