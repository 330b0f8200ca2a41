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

# A ProTracker module of one pattern: a looped square wave at C-3 on the first channel.
python3 - "$out/tone.mod" <<'PYTHON'
import struct, sys
samples = bytes([0x60] * 16 + [0xA0] * 16)
header = b"tone".ljust(20, b"\0")
header += b"square".ljust(22, b"\0") + struct.pack(">HBBHH", len(samples) // 2, 0, 64, 0, len(samples) // 2)
header += (b"\0" * 22 + struct.pack(">HBBHH", 0, 0, 0, 0, 1)) * 30
header += bytes([1, 127]) + bytes(128) + b"M.K."
row = struct.pack(">BBBB", 428 >> 8, 428 & 0xFF, 0x10, 0x00) + bytes(12)
pattern = row + bytes(16) * 63
open(sys.argv[1], "wb").write(header + pattern + samples)
PYTHON

# A MIDI file of one track: a second of middle C on the first instrument.
python3 - "$out/tone.mid" <<'PYTHON'
import struct, sys
events = bytes([0x00, 0xC0, 0x00, 0x00, 0x90, 60, 100, 0x83, 0x60, 0x80, 60, 0, 0x00, 0xFF, 0x2F, 0x00])
midi = b"MThd" + struct.pack(">IHHH", 6, 0, 1, 480) + b"MTrk" + struct.pack(">I", len(events)) + events
open(sys.argv[1], "wb").write(midi)
PYTHON
