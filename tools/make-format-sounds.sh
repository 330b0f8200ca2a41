#!/usr/bin/env bash
# Writes the small sounds in formats other than WAVE that the audio tests load, each a tenth of
# a second of a 440 Hz tone, into tests/audio/data/. Needs sox, oggenc (vorbis-tools), flac and
# lame; run it after changing it and commit what it writes. The encoders' versions change
# their bytes, so the tests check what the files hold, never the bytes themselves.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
out=$root/tests/audio/data
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

sox -n -r 22050 -c 1 -b 16 "$work/mono.wav" synth 0.1 sine 440 vol 0.5
# The mixer's FLAC effects are 16-bit stereo only.
sox -n -r 22050 -c 2 -b 16 "$work/stereo.wav" synth 0.1 sine 440 vol 0.5
sox "$work/mono.wav" "$out/tone.aiff"
# The mixer's VOC loader refuses the 16-bit blocks that sox writes by default.
sox "$work/mono.wav" -t voc -b 8 -e unsigned-integer "$out/tone.voc"
flac --silent --best --force -o "$out/tone.flac" "$work/stereo.wav"
oggenc --quiet -q 0 -o "$out/tone.ogg" "$work/mono.wav"
lame --quiet -b 32 "$work/mono.wav" "$out/tone.mp3"
