#!/usr/bin/env bash
# Builds tools/make-sounds.cpp and writes the sound assets in place: data/audio/ for games
# and the demo, tests/audio/data/ for the audio tests. Run it after changing the generator
# and commit what it writes; the audio tests check that the two still agree.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
c++ -std=c++17 -O2 -o "$work/make-sounds" "$root/tools/make-sounds.cpp"
mkdir -p "$root/data/audio" "$root/tests/audio/data"
"$work/make-sounds" "$root/data/audio" "$root/tests/audio/data"
