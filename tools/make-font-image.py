#!/usr/bin/env python3
"""Draws data/tamolibfont.png from an 8x16 console font in PSF1 format.

The image is 128 x 128: sixteen 8 x 16 cells per row, the cell of code c at column c % 16,
row c // 16. Glyphs of the printable ASCII codes 32..126 are opaque white on a transparent
background, so that the vertex colour of drawString tints them; every other cell is empty.

    tools/make-font-image.py [FONT.psf.gz] [OUTPUT.png]

The default font is Terminus Font from Debian's console-setup-linux package (see data/FONT.md).
Its licence, data/OFL.txt, travels inside the image as a tEXt chunk, as the licence asks of
every copy. Needs only the Python standard library.
"""
import gzip
import struct
import sys
import zlib

DEFAULT_FONT = "/usr/share/consolefonts/Lat15-Terminus16.psf.gz"
DEFAULT_OUTPUT = "data/tamolibfont.png"
LICENCE = "data/OFL.txt"
GLYPH_WIDTH, GLYPH_HEIGHT, GLYPHS_PER_ROW = 8, 16, 16
IMAGE_SIZE = GLYPH_WIDTH * GLYPHS_PER_ROW  # 128 x 128 holds codes 0..127
PRINTABLE = range(32, 127)
PSF1_MAGIC = b"\x36\x04"
PSF1_MODE512, PSF1_MODEHASTAB = 0x01, 0x02
PSF1_SEPARATOR, PSF1_START_SEQUENCE = 0xFFFF, 0xFFFE


def read_psf1(path):
    """Returns {code point: 16 row bytes} for the glyphs the font's Unicode table names."""
    with gzip.open(path, "rb") as file:
        data = file.read()
    if data[:2] != PSF1_MAGIC:
        sys.exit(f"{path}: not a PSF1 font")
    mode, height = data[2], data[3]
    if height != GLYPH_HEIGHT or not mode & PSF1_MODEHASTAB:
        sys.exit(f"{path}: need an 8x16 font with a Unicode table")
    count = 512 if mode & PSF1_MODE512 else 256
    glyphs = [data[4 + i * height: 4 + (i + 1) * height] for i in range(count)]
    table = struct.unpack_from(f"<{(len(data) - 4 - count * height) // 2}H", data, 4 + count * height)
    by_code, glyph, in_sequence = {}, 0, False
    for value in table:
        if value == PSF1_SEPARATOR:
            glyph, in_sequence = glyph + 1, False
        elif value == PSF1_START_SEQUENCE:
            in_sequence = True  # combining sequences are not single code points
        elif not in_sequence and glyph < count:
            by_code.setdefault(value, glyphs[glyph])
    return by_code


def draw_image(by_code):
    """Rows of RGBA bytes, top row first."""
    rows = [bytearray(IMAGE_SIZE * 4) for _ in range(IMAGE_SIZE)]
    for code in PRINTABLE:
        if code not in by_code:
            sys.exit(f"the font has no glyph for {chr(code)!r}")
        left, top = (code % GLYPHS_PER_ROW) * GLYPH_WIDTH, (code // GLYPHS_PER_ROW) * GLYPH_HEIGHT
        for y, bits in enumerate(by_code[code]):
            for x in range(GLYPH_WIDTH):
                if bits & (0x80 >> x):
                    offset = (left + x) * 4
                    rows[top + y][offset:offset + 4] = b"\xff\xff\xff\xff"
    return rows


def write_png(path, rows, licence):
    def chunk(kind, payload):
        return (struct.pack(">I", len(payload)) + kind + payload
                + struct.pack(">I", zlib.crc32(kind + payload) & 0xFFFFFFFF))
    header = struct.pack(">IIBBBBB", IMAGE_SIZE, IMAGE_SIZE, 8, 6, 0, 0, 0)  # 8-bit RGBA
    pixels = b"".join(b"\x00" + bytes(row) for row in rows)  # filter type 0 on every row
    with open(path, "wb") as file:
        file.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
                   + chunk(b"tEXt", b"Copyright\0" + licence.encode("latin-1"))
                   + chunk(b"IDAT", zlib.compress(pixels, 9)) + chunk(b"IEND", b""))


def main():
    font = sys.argv[1] if len(sys.argv) > 1 else DEFAULT_FONT
    output = sys.argv[2] if len(sys.argv) > 2 else DEFAULT_OUTPUT
    with open(LICENCE, encoding="ascii") as file:
        licence = file.read()
    write_png(output, draw_image(read_psf1(font)), licence)


if __name__ == "__main__":
    main()
