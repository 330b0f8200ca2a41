// Turns an X window dump of a true-colour window (as `xwd -id WINDOW` writes it) into a PNG:
//     tamo-xwd-to-png INPUT.xwd OUTPUT.png
#include "PngFile.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

// The dump's header: 25 big-endian 32-bit fields, then the window name, then the colour map.
enum Field {
    // Values are indices of 32-bit words, not byte offsets: XWD_WIDTH is read from byte 16.
    XWD_HEADER_SIZE = 0,
    XWD_PIXMAP_FORMAT = 2,
    XWD_WIDTH = 4,
    XWD_HEIGHT = 5,
    XWD_BYTE_ORDER = 7,
    XWD_BITS_PER_PIXEL = 11,
    XWD_BYTES_PER_LINE = 12,
    XWD_RED_MASK = 14,
    XWD_GREEN_MASK = 15,
    XWD_BLUE_MASK = 16,
    XWD_COLORMAP_COUNT = 19,
    XWD_FIELD_COUNT = 25
};
constexpr std::uint32_t Z_PIXMAP = 2;
constexpr std::size_t COLOR_ENTRY_BYTES = 12;

// Needs four bytes from offset on; main's size test covers the 100 header bytes that convert reads
// through here.
std::uint32_t readBigEndian(const std::vector<unsigned char>& data, std::size_t offset)
{
    return std::uint32_t(data[offset]) << 24 | std::uint32_t(data[offset + 1]) << 16
        | std::uint32_t(data[offset + 2]) << 8 | std::uint32_t(data[offset + 3]);
}

std::uint32_t readPixel(const unsigned char* p, int bytes, bool isMostSignificantFirst)
{
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) {
        // For three bytes the shifts run 16, 8, 0 when the most significant comes first, otherwise
        // 0, 8, 16.
        const int shift = isMostSignificantFirst ? 8 * (bytes - 1 - i) : 8 * i;
        value |= std::uint32_t(p[i]) << shift;
    }
    return value;
}

std::uint8_t channel(std::uint32_t pixel, std::uint32_t mask)
{
    // An empty mask has no lowest set bit, so the search below would never find one.
    if (mask == 0) {
        return 0;
    }
    int shift = 0;
    while (((mask >> shift) & 1u) == 0) {
        ++shift;
    }
    const std::uint32_t maximum = mask >> shift;
    // Stretches the channel's own range to 0..255. With mask 0xF800 the shift is 11 and the
    // maximum 31, so a raw 16 becomes 16 * 255 / 31 = 131.
    return static_cast<std::uint8_t>(((pixel & mask) >> shift) * 255u / maximum);
}

bool convert(const std::vector<unsigned char>& data, assets::RgbaImage& image)
{
    std::uint32_t field[XWD_FIELD_COUNT];
    for (int i = 0; i < XWD_FIELD_COUNT; ++i) {
        field[i] = readBigEndian(data, 4u * i);
    }
    const int bytesPerPixel = static_cast<int>(field[XWD_BITS_PER_PIXEL] / 8);
    if (field[XWD_PIXMAP_FORMAT] != Z_PIXMAP || (bytesPerPixel != 3 && bytesPerPixel != 4)) {
        return false;
    }
    // Pixels follow the header, whose stated size takes in the window name, and the colour map,
    // which is skipped unread.
    const std::size_t start = field[XWD_HEADER_SIZE] + std::size_t(field[XWD_COLORMAP_COUNT]) * COLOR_ENTRY_BYTES;
    // Rows may carry padding, so they are stepped by bytes per line, not by width: five 3-byte
    // pixels fill 15 bytes of a row that may take 16. The second test keeps a row's pixels within
    // that step.
    if (start + std::size_t(field[XWD_BYTES_PER_LINE]) * field[XWD_HEIGHT] > data.size()
        || std::size_t(field[XWD_WIDTH]) * bytesPerPixel > field[XWD_BYTES_PER_LINE]) {
        return false;
    }
    image = assets::RgbaImage(static_cast<int>(field[XWD_WIDTH]), static_cast<int>(field[XWD_HEIGHT]));
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const unsigned char* p =
                &data[start + std::size_t(y) * field[XWD_BYTES_PER_LINE] + std::size_t(x) * bytesPerPixel];
            const std::uint32_t pixel = readPixel(p, bytesPerPixel, field[XWD_BYTE_ORDER] != 0);
            image.set(x, y, channel(pixel, field[XWD_RED_MASK]), channel(pixel, field[XWD_GREEN_MASK]),
                      channel(pixel, field[XWD_BLUE_MASK]), 255);
        }
    }
    return true;
}

}

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s INPUT.xwd OUTPUT.png\n", argv[0]);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::vector<unsigned char> data{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    assets::RgbaImage image(0, 0);
    // The order matters: convert reads the whole header without checking the length, and writePng
    // needs the image convert fills. An input that cannot be opened gives empty data and stops at
    // the size test.
    if (data.size() < 4u * XWD_FIELD_COUNT || !convert(data, image) || !assets::writePng(argv[2], image)) {
        std::fprintf(stderr, "%s: %s is not a true-colour window dump that could be converted\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
