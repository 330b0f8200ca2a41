#!/usr/bin/env bash
# Runs a command on a private X server: a free display number of its own, no TCP, and the
# server stopped when the command ends, however it ends.
set -u

dir=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp -noreset 3>"$dir/display" 2>"$dir/xvfb.log" &
server=$!

stop() {
  kill "$server" 2>/dev/null
  wait "$server" 2>/dev/null
  rm -rf "$dir"
}
trap stop EXIT
trap 'exit 143' INT TERM

for _ in $(seq 200); do
  if [ -s "$dir/display" ]; then break; fi
  if ! kill -0 "$server" 2>/dev/null; then
    cat "$dir/xvfb.log" >&2
    echo "with-xvfb: the X server did not start" >&2
    exit 1
  fi
  sleep 0.05
done
DISPLAY=":$(tr -d '\n' <"$dir/display")"
export DISPLAY

"$@"
