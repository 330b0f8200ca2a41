/*
 * Makes PNG files with known pixels and edits their bytes, so that a reader's result can be
 * compared exactly. pictureFor picks colours that the format holds without loss, and writePng
 * packs them into rows, a palette and a key colour before libpng writes the file. The header and
 * chunk functions work on the bytes of a finished file in memory and compute the chunk checksum
 * again, so that a reader meets the changed content and not a checksum error.
 */
#include "TestPng.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <fstream>
#include <iterator>

namespace graphics {

namespace {

// A palette type has the colour bit set, so it does not count as grey; grey with alpha does.
bool isGrey(int colorType) { return (colorType & PNG_COLOR_MASK_COLOR) == 0; }
bool hasAlphaChannel(int colorType) { return (colorType & PNG_COLOR_MASK_ALPHA) != 0; }
// The highest sample value: 1, 3 and 15 for depths 1, 2 and 4. Depth 16 gives 255 as well, because
// pixels are kept as bytes here.
int levelsOf(int bitDepth) { return bitDepth >= 8 ? 255 : (1 << bitDepth) - 1; }

// The value `v` (0..255) as a sample of `bitDepth` bits, for values that the depth holds.
unsigned sampleOf(std::uint8_t v, int bitDepth)
{
    if (bitDepth == 16) {
        // Multiplying by 257 repeats the byte in both halves, 0xAB becoming 0xABAB, so 255 maps to
        // the full 65535.
        return v * 257u;
    }
    // Exact only for multiples of 255 / levels: at depth 4, 51 gives 51 * 15 / 255 = 3, while 50
    // would be cut down to 2.
    return v * unsigned(levelsOf(bitDepth)) / 255u;
}

// Packs the samples of one row, with the first sample in the highest bits. Each row needs a new
// packer, as a PNG row starts on a byte boundary.
class RowPacker {
public:
    explicit RowPacker(int bitDepth) : bitDepth_(bitDepth) {}
    void put(unsigned sample)
    {
        if (bitDepth_ == 16) {
            bytes_.push_back(static_cast<std::uint8_t>(sample >> 8));
            bytes_.push_back(static_cast<std::uint8_t>(sample));
        } else if (bitDepth_ == 8) {
            bytes_.push_back(static_cast<std::uint8_t>(sample));
        } else {
            // The last byte is full, or there is none yet. The new one starts at zero because
            // samples are OR-ed in, and depths 1, 2 and 4 divide 8, so no sample crosses into the
            // next byte.
            if (bitsUsed_ % 8 == 0) {
                bytes_.push_back(0);
            }
            // At depth 2 the shifts run 6, 4, 2, 0. A sample wider than the depth would spill into
            // its neighbours.
            bytes_.back() |= static_cast<std::uint8_t>(sample << (8 - bitDepth_ - bitsUsed_ % 8));
            bitsUsed_ += bitDepth_;
        }
    }
    std::vector<std::uint8_t>& bytes() { return bytes_; }

private:
    int bitDepth_;
    int bitsUsed_ = 0;
    std::vector<std::uint8_t> bytes_;
};

// `palette` and `paletteAlpha` run in parallel: entry i of one belongs to entry i of the other.
struct Encoded {
    std::vector<std::vector<std::uint8_t>> rows;
    std::vector<png_color> palette;
    std::vector<png_byte> paletteAlpha;
    png_color_16 key{};
};

// Finds the pixel's entry or appends one. Alpha takes part in the match, so one colour with two
// alphas gets two entries. The number of entries is not limited here: the picture must have no
// more distinct pixels than the depth can index.
int paletteIndex(Encoded& encoded, Rgba pixel)
{
    for (std::size_t i = 0; i < encoded.palette.size(); ++i) {
        const png_color& c = encoded.palette[i];
        if (c.red == pixel.r && c.green == pixel.g && c.blue == pixel.b && encoded.paletteAlpha[i] == pixel.a) {
            return static_cast<int>(i);
        }
    }
    encoded.palette.push_back({pixel.r, pixel.g, pixel.b});
    encoded.paletteAlpha.push_back(pixel.a);
    return static_cast<int>(encoded.palette.size() - 1);
}

Encoded encode(const Picture& picture, const PngFormat& format)
{
    Encoded encoded;
    // The picture therefore needs at least one pixel.
    const Rgba key = picture.pixels[0];  // the key colour of a tRNS chunk is the first pixel's
    encoded.key.gray = static_cast<png_uint_16>(sampleOf(key.g, format.bitDepth));
    encoded.key.red = static_cast<png_uint_16>(sampleOf(key.r, format.bitDepth));
    encoded.key.green = static_cast<png_uint_16>(sampleOf(key.g, format.bitDepth));
    encoded.key.blue = static_cast<png_uint_16>(sampleOf(key.b, format.bitDepth));
    for (int y = 0; y < picture.height; ++y) {
        RowPacker row(format.bitDepth);
        for (int x = 0; x < picture.width; ++x) {
            const Rgba p = picture.at(x, y);
            if (format.colorType == PNG_COLOR_TYPE_PALETTE) {
                row.put(static_cast<unsigned>(paletteIndex(encoded, p)));
                // A palette row holds just the index; alpha goes into the palette's own table.
                continue;
            }
            if (isGrey(format.colorType)) {
                row.put(sampleOf(p.g, format.bitDepth));
            } else {
                row.put(sampleOf(p.r, format.bitDepth));
                row.put(sampleOf(p.g, format.bitDepth));
                row.put(sampleOf(p.b, format.bitDepth));
            }
            if (hasAlphaChannel(format.colorType)) {
                row.put(sampleOf(p.a, format.bitDepth));
            }
        }
        encoded.rows.push_back(std::move(row.bytes()));
    }
    return encoded;
}

// libpng requires that an error handler does not return. The jump lands at the setjmp in
// writeRows, which turns it into a false result.
void silentError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void silentWarning(png_structp, png_const_charp) {}

// Everything that lives across setjmp is a plain pointer owned by the caller.
bool writeRows(png_structp png, png_infop info, FILE* file, const PngFormat& format, const Picture& picture,
               Encoded& encoded, png_bytep* rows)
{
    // Returns zero when first called and non-zero when silentError jumps back. It must come before
    // the libpng calls below, which may fail.
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, picture.width, picture.height, format.bitDepth, format.colorType,
                 format.isInterlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (format.colorType == PNG_COLOR_TYPE_PALETTE) {
        png_set_PLTE(png, info, encoded.palette.data(), static_cast<int>(encoded.palette.size()));
    }
    if (format.hasTransparency) {
        const bool isPalette = format.colorType == PNG_COLOR_TYPE_PALETTE;
        // A palette passes one alpha per entry and the other types pass the single key colour;
        // libpng uses the argument that fits the colour type.
        png_set_tRNS(png, info, isPalette ? encoded.paletteAlpha.data() : nullptr,
                     isPalette ? static_cast<int>(encoded.paletteAlpha.size()) : 0, &encoded.key);
    }
    png_write_info(png, info);
    // Takes whole rows even for an interlaced file, as libpng itself goes through the passes.
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    return true;
}

Rgba sampleColour(const PngFormat& format, int i)
{
    const int levels = levelsOf(format.bitDepth);
    // Spreads the levels evenly over 0..255: depth 2 gives 0, 85, 170, 255, which sampleOf turns
    // back into 0, 1, 2, 3 exactly.
    const auto level = [&](int k) { return static_cast<std::uint8_t>((k % (levels + 1)) * 255 / levels); };
    if (isGrey(format.colorType)) {
        // 7 is odd and the number of levels a power of two, so all levels occur before one
        // repeats. At depth 1 the pixels alternate 255, 0, 255.
        const std::uint8_t v = level(i * 7 + 3);
        return {v, v, v, 255};
    }
    if (format.colorType == PNG_COLOR_TYPE_PALETTE) {
        // Few enough distinct entries for the depth: two for a 1-bit palette.
        const int entries = 1 << std::min(format.bitDepth, 4);
        const int k = i % entries;
        // Entry 1 is fully transparent and entry 2 half so; a 1-bit palette has just entries 0 and
        // 1 and thus no half-transparent one.
        const std::uint8_t alpha = !format.hasTransparency ? 255 : k == 1 ? 0 : k == 2 ? 128 : 255;
        return {static_cast<std::uint8_t>(k * 40), static_cast<std::uint8_t>(255 - k * 30),
                static_cast<std::uint8_t>(k * 17 + 5), alpha};
    }
    // The factors are odd, so each channel runs through all 256 byte values before it repeats.
    return {static_cast<std::uint8_t>(i * 37 + 1), static_cast<std::uint8_t>(255 - i * 23),
            static_cast<std::uint8_t>(i * 71 + 128), 255};
}

}

Picture pictureFor(const PngFormat& format, int width, int height)
{
    Picture picture{width, height, {}};
    for (int i = 0; i < width * height; ++i) {
        Rgba p = sampleColour(format, i);
        if (hasAlphaChannel(format.colorType)) {
            p.a = static_cast<std::uint8_t>((i * 53) % 256);
        }
        picture.pixels.push_back(p);
    }
    if (format.hasTransparency && format.colorType != PNG_COLOR_TYPE_PALETTE) {
        // The key colour reads back fully transparent wherever it appears.
        for (Rgba& p : picture.pixels) {
            // Setting alpha leaves the colour of pixel 0 intact, so the comparison holds for the
            // whole loop. In 1-bit grey, every second pixel matches and becomes transparent.
            if (p.r == picture.pixels[0].r && p.g == picture.pixels[0].g && p.b == picture.pixels[0].b) {
                p.a = 0;
            }
        }
    }
    return picture;
}

bool writePng(const std::string& fileName, const Picture& picture, const PngFormat& format)
{
    Encoded encoded = encode(picture, format);
    std::vector<png_bytep> rows;
    for (auto& row : encoded.rows) {
        // These pointers refer to the bytes inside `encoded`, which must stay alive and unchanged
        // until the file is written.
        rows.push_back(row.data());
    }
    FILE* file = std::fopen(fileName.c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, silentError, silentWarning);
    png_infop info = png_create_info_struct(png);
    const bool written = writeRows(png, info, file, format, picture, encoded, rows.data());
    // Reached after success and failure alike, since writeRows catches the jump and returns.
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return written;
}

// A file that cannot be opened gives an empty vector.
std::vector<std::uint8_t> readBytes(const std::string& fileName)
{
    std::ifstream in(fileName, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const std::string& fileName, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream out(fileName, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

namespace {

std::uint32_t crc32(const std::uint8_t* data, std::size_t size)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit) {
            // `0u - (crc & 1u)` is all ones when the lowest bit is set and zero otherwise, so the
            // constant is applied only for a set bit, without a branch.
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    return ~crc;
}

// The byte order of PNG numbers: 300 is stored as 00 00 01 2C.
void putBigEndian(std::uint8_t* at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i) {
        at[i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
    }
}

}

void setHeaderSize(std::vector<std::uint8_t>& png, std::uint32_t width, std::uint32_t height)
{
    // Signature (8), then the IHDR chunk: length (4), type (4), width, height, ... and CRC.
    constexpr std::size_t TYPE = 12;
    constexpr std::size_t DATA = 16;
    constexpr std::size_t HEADER_LENGTH = 13;
    putBigEndian(&png[DATA], width);
    putBigEndian(&png[DATA + 4], height);
    // Must follow the two size writes. The checksum covers the type and the 13 data bytes, 17 in
    // all from offset 12, and is stored at offset 29, so the vector needs at least 33 bytes.
    putBigEndian(&png[DATA + HEADER_LENGTH], crc32(&png[TYPE], 4 + HEADER_LENGTH));
}

void insertChunkAfterHeader(std::vector<std::uint8_t>& png, const char* type, const std::vector<std::uint8_t>& data)
{
    // Signature, length, type, data and checksum of the header chunk: 33 bytes.
    constexpr std::size_t AFTER_HEADER = 8 + 4 + 4 + 13 + 4;
    std::vector<std::uint8_t> chunk(4 + 4 + data.size() + 4);
    // Counts the data alone, while the checksum below covers type and data but not this length.
    // With empty data the chunk is 12 bytes long.
    putBigEndian(&chunk[0], static_cast<std::uint32_t>(data.size()));
    std::copy(type, type + 4, chunk.begin() + 4);
    std::copy(data.begin(), data.end(), chunk.begin() + 8);
    putBigEndian(&chunk[8 + data.size()], crc32(&chunk[4], 4 + data.size()));
    png.insert(png.begin() + AFTER_HEADER, chunk.begin(), chunk.end());
}

}
