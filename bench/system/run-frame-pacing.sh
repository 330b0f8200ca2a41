#!/usr/bin/env bash
# run-frame-pacing.sh BUILD_DIR SOURCE_DIR [ROUNDS [LOVE]]
# Runs the empty game and the bare SDL 1.2 loop in turns, ROUNDS times (5 unless given), on a
# private X server and prints the frame periods, CPU time per frame and resident memory of each:
# first with SDL's and sdl12-compat's defaults (a depth buffer, OpenGL scaling into an off-screen
# buffer), then with the lean window Tamo asks for; then the idle frames of the peers that were
# found, SFML, Allegro 5 and LÖVE 11 (LOVE is its program, empty when it was not). A single
# run's deviation is made by the few frames another process delayed, so the summary gives the
# medians over the rounds, and the ratios of the lean Tamo to the others taken within each round.
set -euo pipefail
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
rounds=${3:-5}
love=${4:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [ -f "$source/data/tamolibfont.png" ]; then
  cp "$source/data/tamolibfont.png" "$work/"
fi
cd "$work"
export SDL_AUDIODRIVER=dummy
xvfb="$source/tools/with-xvfb.sh"
peers=()
add_peer() {  # NAME WHAT_BRINGS_IT PROGRAM [ARGUMENT...]
  local name=$1 package=$2
  shift 2
  if [ -x "$1" ] && [ -e "${!#}" ]; then
    peers+=("$(printf '%q ' "$@")")
  else
    echo "(no $name beside Tamo: $package was not found when this was built)"
  fi
}
add_peer SFML libsfml-dev "$build/bench/system/idle_sfml"
add_peer "Allegro 5" liballegro5-dev "$build/bench/system/idle_allegro"
add_peer "LÖVE 11" love "${love:-/nonexistent}" "$source/bench/love" idle "$build/bench/system/libframe_recorder_ffi.so"
machine() { echo "$1: nproc $(nproc), $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), load average $(cut -d' ' -f1-3 /proc/loadavg)"; }
machine "Machine at the start"
for ((round = 1; round <= rounds; round++)); do
  "$xvfb" "$build/bench/system/bare_sdl_pacing"
  SDL12COMPAT_OPENGL_SCALING=1 TAMO_GL_DEPTH_SIZE=16 \
    "$xvfb" "$build/bench/system/empty_game_pacing" "Tamo, before (depth 16, scaling)"
  "$xvfb" "$build/bench/system/bare_sdl_pacing" lean
  "$xvfb" "$build/bench/system/empty_game_pacing" "Tamo, lean window"
  for peer in "${peers[@]}"; do
    eval "\"\$xvfb\" $peer"
  done
done | tee "$work/runs.txt"
machine "Machine at the end"
# Each line holds "<name>  <n> frames ... stddev <ms> ms ... main thread <ms> ms  process <ms> ms ...";
# the peers' lines follow the lean Tamo's of their round.
awk '
  function median(list, n,   sorted, i, j, t) {
    for (i = 1; i <= n; i++) sorted[i] = list[i]
    for (i = 2; i <= n; i++) for (j = i; j > 1 && sorted[j - 1] > sorted[j]; j--) {
      t = sorted[j]; sorted[j] = sorted[j - 1]; sorted[j - 1] = t
    }
    return n % 2 ? sorted[(n + 1) / 2] : (sorted[n / 2] + sorted[n / 2 + 1]) / 2
  }
  / frames / {
    name = substr($0, 1, index($0, " frames") - 1); sub(/ +[0-9]+$/, "", name)
    for (i = 1; i < NF; i++) {
      if ($i == "stddev") deviation = $(i + 1)
      if ($i == "thread") cpu = $(i + 1)
      if ($i == "process") processCpu = $(i + 1)
    }
    n = ++count[name]; deviations[name, n] = deviation; cpus[name, n] = cpu; processCpus[name, n] = processCpu
    if (name == "bare SDL 1.2, lean window") { bareDeviation = deviation; bareCpu = cpu }
    if (name == "Tamo, lean window") {
      ++pairs; deviationRatios[pairs] = deviation / bareDeviation; cpuRatios[pairs] = cpu / bareCpu
      tamoCpu = cpu; tamoProcessCpu = processCpu
    } else if (name !~ /^(Tamo|bare SDL)/) {
      peerRatios[name, n] = tamoCpu / cpu; peerProcessRatios[name, n] = tamoProcessCpu / processCpu
    }
    if (!(name in order)) { order[name] = ++names; byOrder[names] = name }
  }
  END {
    printf "Medians of %d rounds taking turns:\n", pairs
    for (k = 1; k <= names; k++) {
      name = byOrder[k]
      for (i = 1; i <= count[name]; i++) { d[i] = deviations[name, i]; c[i] = cpus[name, i]; p[i] = processCpus[name, i] }
      printf "  %-34s stddev %6.3f ms  CPU/frame main thread %6.3f ms  process %6.3f ms\n", name,
        median(d, count[name]), median(c, count[name]), median(p, count[name])
    }
    printf "Tamo / bare loop, lean window, within each round: stddev %.2fx, CPU/frame %.2fx (targets <= 1.10x)\n",
      median(deviationRatios, pairs), median(cpuRatios, pairs)
    for (k = 1; k <= names; k++) {
      name = byOrder[k]
      if ((name, 1) in peerRatios) {
        for (i = 1; i <= count[name]; i++) { c[i] = peerRatios[name, i]; p[i] = peerProcessRatios[name, i] }
        printf "Tamo, lean window / %s, within each round: CPU/frame main thread %.2fx, process %.2fx\n", name,
          median(c, count[name]), median(p, count[name])
      }
    }
  }' "$work/runs.txt"
