#!/usr/bin/env bash
# A game of Windows' GUI subsystem, started as Explorer starts it, with no standard error at
# all, writes its precondition report to tamo.log in its folder, beside system.ini, each run
# appending; started with its standard error redirected, it writes the report there and leaves
# the log alone.
#     check-error-log.sh RUN GAME OUT_DIR
# RUN runs a Windows program (tools/windows-run.sh). GAME fails a check of the System as it
# starts, and ends without a window.
set -euo pipefail

run=$1
game=$2
out=$3

subsystem=$(x86_64-w64-mingw32-objdump -p "$game" | sed -n 's/^Subsystem\t*[0-9a-f]*\t(\(.*\))$/\1/p')
[ "$subsystem" = "Windows GUI" ] || { echo "the game's subsystem is '$subsystem', not Windows GUI"; exit 1; }

rm -rf "$out"
mkdir -p "$out/game"
cp "$game" "$out/game/"
exe=$(basename "$game")
# Wine's start gives the program that it starts no standard handles, as Explorer does.
detached() { (cd "$out/game" && "$run" start /wait /unix "$out/game/$exe" >>"$out/detached.txt" 2>&1); }
report='^Impl/SystemImpl\.cpp:[0-9]*: precondition failed: isInitialized_ && "System が初期化されていません。" (System is not initialized)'

detached
detached
[ -f "$out/game/tamo.log" ] || { echo "the game started without standard error wrote no tamo.log"; exit 1; }
count=$(grep -c -a -e "$report"$'\r$' "$out/game/tamo.log" || true)
total=$(wc -l <"$out/game/tamo.log")
[ "$count" -eq 2 ] && [ "$total" -eq 2 ] \
  || { echo "tamo.log does not hold the two runs' reports, one line each in CR LF:"; cat -A "$out/game/tamo.log"; exit 1; }

(cd "$out/game" && "$run" "./$exe" >"$out/redirected.txt" 2>&1)
grep -q -a -e "$report" "$out/redirected.txt" \
  || { echo "the report is not on the standard error that was given:"; cat "$out/redirected.txt"; exit 1; }
[ "$(wc -l <"$out/game/tamo.log")" -eq 2 ] || { echo "a run with standard error wrote to tamo.log too"; exit 1; }
