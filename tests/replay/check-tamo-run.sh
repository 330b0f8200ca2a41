#!/usr/bin/env bash
# check-tamo-run.sh GAME
# tamo-run's command line: its help, its refusals of a wrong command line, a headless run by
# default where there is no display (and what it says without Xvfb), the game's exit status passed on, and a refused start
# that ends with its message on standard error rather than in a box on the private display.
# A run that hangs is killed, with the private server, after half a minute.
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
tamo_run="$root/bin/tamo-run"
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
status=0

expect() {  # expect DESCRIPTION EXIT_STATUS TEXT COMMAND...
  local description=$1 expected=$2 text=$3
  shift 3
  local output actual
  output=$("$@" 2>&1)
  actual=$?
  if [ "$actual" != "$expected" ] || [[ "$output" != *"$text"* ]]; then
    echo "$description: exit $actual, output: $output"
    status=1
  fi
}

expect "--help" 0 "Usage: tamo-run [OPTIONS] -- GAME [ARGS...]" "$tamo_run" --help
expect "--version" 0 "tamo-run (Tamo) " "$tamo_run" --version
expect "an unknown option" 2 "tamo-run: unknown option '--fast'" "$tamo_run" --fast -- "$game"
expect "the usage line of a refusal" 2 "Usage: tamo-run [OPTIONS] -- GAME [ARGS...]" "$tamo_run" --fast -- "$game"
expect "no game" 2 "tamo-run: no game given after --" "$tamo_run" --unpaced --
expect "an option without its value" 2 "tamo-run: --replay needs a value" "$tamo_run" --replay
expect "screenshots without frames" 2 "--screenshots and --at go together" "$tamo_run" --screenshots shots -- "$game"
expect "a headless run without DISPLAY" 0 "frames 5 left 0" env -u DISPLAY "$tamo_run" --unpaced --frames 5 -- "$game"
# Without Xvfb on the PATH: where there is no display the run says so, and --headless asks
# for Xvfb.
mkdir no-xvfb
ln -s "$(command -v bash)" no-xvfb/bash
expect "no display and no Xvfb" 2 "tamo-run: no display to run the game on (DISPLAY is not set); run it on one, or with --headless" \
  env -u DISPLAY PATH="$work/no-xvfb" "$tamo_run" --frames 5 -- "$game"
expect "--headless without Xvfb" 2 "tamo-run: --headless needs Xvfb (Debian package xvfb)" \
  env DISPLAY=:0 PATH="$work/no-xvfb" "$tamo_run" --headless --frames 5 -- "$game"
printf 'not a recording' >bad.rec
expect "a refused replay's status" 3 "refused: The replay \"bad.rec\" cannot be used" \
  env -u DISPLAY timeout -s KILL 30 "$tamo_run" --replay bad.rec -- "$game"
expect "a refused replay shown by showError under --headless" 3 "TAMOLIB: The replay \"bad.rec\" cannot be used" \
  timeout -s KILL 30 "$tamo_run" --headless --replay bad.rec -- "$game"
expect "--headless tells the game that nobody sees its display" 0 "TAMO_HEADLESS=1" \
  timeout -s KILL 30 "$tamo_run" --headless -- env
exit $status
