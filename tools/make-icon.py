#!/usr/bin/env python3
# make-icon.py OUTPUT.ico
# Draws Tamo's icon, a ball (tama) lit from the top left on a rounded square of night blue,
# at the sizes that Windows shows (16, 32 and 48 pixels for lists and the taskbar, 256 for
# large views), each smoothed by 4 x 4 samples a pixel, and writes them as one .ico of PNG
# images, which Windows reads from Vista on. The Windows build carries the result,
# cmake/windows-game/tamo.ico, in every game; run this again only to change it.
import math
import struct
import sys
import zlib

SIZES = (16, 32, 48, 256)
SAMPLES = 4
NIGHT = (24, 38, 84)
BALL = (236, 92, 64)
LIGHT = (255, 236, 200)


def corner_distance(x, y):
    """How far (x, y), in a unit square, lies outside its rounded shape."""
    radius = 0.22
    dx = max(radius - x, 0, x - (1 - radius))
    dy = max(radius - y, 0, y - (1 - radius))
    return math.hypot(dx, dy) - radius


def mix(a, b, t):
    return tuple(p + (q - p) * t for p, q in zip(a, b))


def sample(x, y):
    """The colour and coverage of one point of the unit square."""
    if corner_distance(x, y) > 0:
        return (0, 0, 0), 0.0
    cx, cy, r = 0.5, 0.53, 0.33
    d = math.hypot(x - cx, y - cy)
    if d > r:
        return NIGHT, 1.0
    # A highlight towards the top left, a darker rim away from it.
    lit = max(0.0, 1 - math.hypot(x - (cx - 0.12), y - (cy - 0.13)) / (r * 0.75))
    shade = mix(tuple(c * 0.7 for c in BALL), BALL, 1 - (d / r) ** 3)
    return mix(shade, LIGHT, lit**2), 1.0


def pixels(size):
    rows = []
    for py in range(size):
        row = bytearray()
        for px in range(size):
            colour, cover = [0.0, 0.0, 0.0], 0.0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    c, a = sample((px + (sx + 0.5) / SAMPLES) / size, (py + (sy + 0.5) / SAMPLES) / size)
                    colour = [s + v * a for s, v in zip(colour, c)]
                    cover += a
            alpha = cover / SAMPLES**2
            rgb = [round(v / cover) if cover else 0 for v in colour]
            row += bytes(rgb + [round(alpha * 255)])
        rows.append(bytes(row))
    return rows


def png(size):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    raw = b"".join(b"\0" + row for row in pixels(size))
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))


def ico(images):
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, data in images:
        out += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    return out + b"".join(data for _, data in images)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("Usage: tools/make-icon.py OUTPUT.ico")
    with open(sys.argv[1], "wb") as file:
        file.write(ico([(size, png(size)) for size in SIZES]))
