// The PNG loader at the sizes that matter: the input describes an image, whose rows are made
// from a short pattern and compressed here, so that loading meets headers of any size and
// image data of up to the loader's cap from inputs of a few dozen bytes. Every load is read or
// refused within the heap bound of the byte-level target.
//
// The input, with bytes past its end read as zero:
//   4 + 4 bytes  width and height, as the header stores them (big-endian)
//   3 bytes      bit depth, colour type and interlace method
//   4 bytes      how many rows the image data holds (big-endian)
//   1 byte       flags: 1 the compressed stream ends, 2 an IEND chunk follows, 4 a PLTE chunk
//                of 256 entries comes first, 8 a tRNS chunk of 256 entries after it
//   then the pattern that fills the rows, filter bytes included, over and over (zeros when
//   there is none).
#include "PngLoad.h"

#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr std::size_t DESCRIPTION_SIZE = 16;
constexpr std::size_t FLAGS_AT = 15;
enum Flag : std::uint8_t { STREAM_ENDS = 1, IEND_FOLLOWS = 2, HAS_PALETTE = 4, HAS_TRANSPARENCY = 8 };
// Enough for the largest image the loader accepts (64 MiB decoded, 8 bytes a pixel stored) and
// a filter byte a row; images beyond it are refused before their data is read.
constexpr std::uint64_t RAW_BYTES_MAX = (std::uint64_t{128} << 20) + 16384 * 2;
// The pattern is fed to zlib in blocks of whole repetitions of about this size.
constexpr std::size_t BLOCK_SIZE = 1 << 16;

std::uint8_t byteAt(const std::uint8_t* data, std::size_t size, std::size_t i) { return i < size ? data[i] : 0; }

std::uint32_t bigEndian(const std::uint8_t* data, std::size_t size, std::size_t at)
{
    std::uint32_t value = 0;
    for (std::size_t i = at; i < at + 4; ++i) {
        value = value << 8 | byteAt(data, size, i);
    }
    return value;
}

void appendBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

void appendChunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data)
{
    appendBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    appendBigEndian(out,
                    static_cast<std::uint32_t>(crc32(0, out.data() + typeAt, static_cast<uInt>(out.size() - typeAt))));
}

unsigned samplesPerPixel(std::uint8_t colourType)
{
    switch (colourType) {
    case 2:
        return 3;
    case 4:
        return 2;
    case 6:
        return 4;
    default:
        return 1;
    }
}

// The stored bytes of the rows the input asks for, filter bytes included, up to the cap. One
// row more than the image has is as much too much as a million, and far cheaper to make.
std::uint64_t rawSizeOf(const std::uint8_t* data, std::size_t size)
{
    const std::uint64_t width = bigEndian(data, size, 0);
    const std::uint64_t bitsPerPixel = std::uint64_t{byteAt(data, size, 8)} * samplesPerPixel(byteAt(data, size, 9));
    const std::uint64_t rowSize = (width * bitsPerPixel + 7) / 8 + 1;
    const std::uint64_t asked = bigEndian(data, size, 11);
    const std::uint64_t rows =
        asked < std::uint64_t{bigEndian(data, size, 4)} + 1 ? asked : bigEndian(data, size, 4) + std::uint64_t{1};
    return rowSize != 0 && rows > RAW_BYTES_MAX / rowSize ? RAW_BYTES_MAX : rows * rowSize;
}

// Whole repetitions of the pattern, so that block after block continues it.
std::vector<std::uint8_t> blockOf(const std::uint8_t* pattern, std::size_t patternSize)
{
    if (patternSize == 0) {
        return std::vector<std::uint8_t>(BLOCK_SIZE, 0);
    }
    std::vector<std::uint8_t> block;
    while (block.size() < BLOCK_SIZE) {
        block.insert(block.end(), pattern, pattern + patternSize);
    }
    return block;
}

std::vector<std::uint8_t> compressedRows(const std::uint8_t* data, std::size_t size)
{
    const std::uint8_t* pattern = data + (size < DESCRIPTION_SIZE ? size : DESCRIPTION_SIZE);
    std::vector<std::uint8_t> block = blockOf(pattern, size > DESCRIPTION_SIZE ? size - DESCRIPTION_SIZE : 0);
    std::vector<std::uint8_t> out;
    z_stream stream{};
    if (deflateInit(&stream, 1) != Z_OK) {
        return out;
    }
    std::uint8_t buffer[BLOCK_SIZE];
    const auto drain = [&](int flush) {
        do {
            stream.next_out = buffer;
            stream.avail_out = sizeof buffer;
            deflate(&stream, flush);
            out.insert(out.end(), buffer, buffer + (sizeof buffer - stream.avail_out));
        } while (stream.avail_out == 0);
    };
    for (std::uint64_t left = rawSizeOf(data, size); left > 0;) {
        const std::size_t count = left < block.size() ? static_cast<std::size_t>(left) : block.size();
        stream.next_in = block.data();
        stream.avail_in = static_cast<uInt>(count);
        drain(Z_NO_FLUSH);
        left -= count;
    }
    drain((byteAt(data, size, FLAGS_AT) & STREAM_ENDS) != 0 ? Z_FINISH : Z_SYNC_FLUSH);
    deflateEnd(&stream);
    return out;
}

std::vector<std::uint8_t> pngOf(const std::uint8_t* data, std::size_t size)
{
    const std::uint8_t flags = byteAt(data, size, FLAGS_AT);
    std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    for (std::size_t i = 0; i < 8; ++i) {
        header.push_back(byteAt(data, size, i));
    }
    header.insert(header.end(), {byteAt(data, size, 8), byteAt(data, size, 9), 0, 0, byteAt(data, size, 10)});
    appendChunk(png, "IHDR", header);
    if ((flags & HAS_PALETTE) != 0) {
        std::vector<std::uint8_t> palette;
        for (unsigned i = 0; i < 256; ++i) {
            palette.insert(palette.end(), {std::uint8_t(i), std::uint8_t(255 - i), std::uint8_t(i * 7)});
        }
        appendChunk(png, "PLTE", palette);
    }
    if ((flags & HAS_TRANSPARENCY) != 0) {
        std::vector<std::uint8_t> alpha(256);
        for (unsigned i = 0; i < 256; ++i) {
            alpha[i] = std::uint8_t(i * 3);
        }
        appendChunk(png, "tRNS", alpha);
    }
    appendChunk(png, "IDAT", compressedRows(data, size));
    if ((flags & IEND_FOLLOWS) != 0) {
        appendChunk(png, "IEND", {});
    }
    return png;
}

}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::countHeap();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::uint8_t> png = pngOf(data, size);
    fuzz::loadPngWithinBound(png.data(), png.size());
    return 0;
}
