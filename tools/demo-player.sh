#!/usr/bin/env bash
# The demo's scripted player, for a display without a person in front of it:
#     demo-player.sh RUN_DIRECTORY SCREENSHOT_DIRECTORY XWD_TO_PNG
# starts the demo, plays for a few seconds with real key presses, opens the volume screen
# (F2) and the key screen (F1), saves a screenshot of each, of the title and of the game,
# and quits (ESC).
set -euo pipefail

run=$1
screenshots=$2
xwd_to_png=$3
caption="Tamo Star Catcher"

cd "$run"
# The window is captured from the X server, so the game must draw into it directly; no
# sound device is needed, since nobody listens.
SDL12COMPAT_OPENGL_SCALING=0 SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} ./tamo-demo &
game=$!
trap 'kill "$game" 2>/dev/null || true' EXIT

# Every wait on the game is bounded and watches it, so that a demo that crashes or stops
# answering fails the run within seconds, saying so, instead of hanging it.
fail() {
  echo "demo-player: $1" >&2
  exit 1
}

is_running() {
  kill -0 "$game" 2>/dev/null
}

# Fails, with the demo's exit status, once the demo has ended.
expect_running() {
  is_running && return
  local status=0
  wait "$game" || status=$?
  fail "the demo ended (exit status $status) before $1"
}

# The value of SECONDS by which N seconds have surely passed (it counts whole seconds).
deadline_after() {
  echo $((SECONDS + $1 + 1))
}

# A start with the sanitizers and software GL takes a few seconds.
find_window() {
  local deadline
  deadline=$(deadline_after 30)
  while [ $SECONDS -lt "$deadline" ]; do
    window=$(xdotool search --name "^$caption\$" 2>/dev/null | head -n 1) || true
    [ -z "$window" ] || return 0
    expect_running "its window appeared"
    sleep 0.1
  done
  fail "the demo's window did not appear within 30 s"
}

# ESC ends the demo within a few frames.
wait_for_quit() {
  local deadline
  deadline=$(deadline_after 10)
  while is_running && [ $SECONDS -lt "$deadline" ]; do
    sleep 0.1
  done
  is_running && fail "the demo did not quit within 10 s of ESC"
  wait "$game" || fail "the demo quit with exit status $?"
}

find_window
# Keys go to the window under the pointer: there is no window manager to give it focus.
xdotool mousemove --window "$window" 5 5
sleep 0.5

# Keys are held well over a frame (16 ms), since the game samples them once a frame.
press() {
  xdotool keydown "$1" sleep "${2:-0.15}" keyup "$1"
  sleep 0.2
}

hold() {
  xdotool keydown "$1" sleep "$2" keyup "$1"
}

screenshot() {
  expect_running "the $1 screenshot"
  xwd -silent -id "$window" -out "$screenshots/$1.xwd"
  "$xwd_to_png" "$screenshots/$1.xwd" "$screenshots/$1.png"
  rm -f "$screenshots/$1.xwd"
}

screenshot title
press z
xdotool keydown z
hold Left 1.2
hold Up 0.4
hold Right 2.0
hold Left 0.8
xdotool keyup z
screenshot game

# Down and back up, so that repeated runs leave the stored volume where it was.
press F2
hold Left 0.3
screenshot volume
hold Right 0.3
press Return

press F1
press Down
press Down
press Right
screenshot keys
press F1

press Escape
wait_for_quit
trap - EXIT
