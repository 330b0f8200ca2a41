/*
 * Writes two kinds of font from numbers and strings, so that a test chooses the sizes. For
 * TrueType, squareTrueType fills a map from tag to Table, whose appends have to follow the field
 * order of the format, and sfntOf joins the tables into one file behind a directory. For BDF,
 * oneStrikeBdf writes the text straight out. Counts repeated across tables, such as the two
 * glyphs, have to change together.
 */
#include "MadeFonts.h"

#include <cstdint>
#include <map>
#include <string>

namespace text {

namespace {

// Big-endian values appended one after the other, as every sfnt table lays them out.
class Table {
public:
    // Keeps the low 16 bits, so a negative value goes out in two's complement: -64 becomes FF C0.
    Table& u16(int value)
    {
        bytes_ += static_cast<char>(value >> 8 & 0xFF);
        bytes_ += static_cast<char>(value & 0xFF);
        return *this;
    }
    Table& u32(std::uint32_t value) { return u16(static_cast<int>(value >> 16)).u16(static_cast<int>(value & 0xFFFF)); }
    Table& zeros(std::size_t count)
    {
        bytes_.append(count, '\0');
        return *this;
    }
    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
};

// Pads its own copy with zeros to whole words and adds them modulo 2^32. A four-letter tag is a
// single word, so its sum is the tag itself, which is how sfntOf writes tags.
std::uint32_t checksumOf(std::string bytes)
{
    bytes.resize((bytes.size() + 3) / 4 * 4, '\0');
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
        std::uint32_t word = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            word = word << 8 | static_cast<unsigned char>(bytes[i + k]);
        }
        sum += word;
    }
    return sum;
}

// The offset table, the table records in the order of their tags, then the tables, each on
// four bytes.
std::string sfntOf(const std::map<std::string, Table>& tables)
{
    const int count = static_cast<int>(tables.size());
    int power = 1;
    int log = 0;
    // Finds the largest power of two within the count: seven tables give 4 and log 2, so the
    // header's last three fields are 64, 2 and 48.
    while (power * 2 <= count) {
        power *= 2;
        ++log;
    }
    Table head;
    head.u32(0x00010000).u16(count).u16(power * 16).u16(log).u16(count * 16 - power * 16);
    std::string data;
    auto offset = static_cast<std::uint32_t>(12 + 16 * count);
    for (const auto& [tag, table] : tables) {
        head.u32(checksumOf(tag)).u32(checksumOf(table.bytes())).u32(offset);
        // The length is written without the padding, while the next offset counts it.
        head.u32(static_cast<std::uint32_t>(table.bytes().size()));
        std::string padded = table.bytes();
        padded.resize((padded.size() + 3) / 4 * 4, '\0');
        data += padded;
        offset += static_cast<std::uint32_t>(padded.size());
    }
    return head.bytes() + data;
}

Table squareGlyph(int side)
{
    Table glyph;
    glyph.u16(1).u16(0).u16(0).u16(side).u16(side);  // one contour and its box
    glyph.u16(3).u16(0);                             // its last point; no instructions
    glyph.u16(0x0101).u16(0x0101);                   // four points on the curve, x and y as words
    // The deltas add up to the corners (0, 0), (0, side), (side, side) and (side, 0).
    glyph.u16(0).u16(0).u16(side).u16(0);            // x, each from the last, clockwise
    glyph.u16(0).u16(side).u16(0).u16(-side);        // y
    return glyph;
}

// Format 4: "A" to glyph 1, and the final segment that every such table ends with.
Table cmapForA()
{
    constexpr int A = 'A';
    Table cmap;
    cmap.u16(0).u16(1).u16(3).u16(1).u32(12);
    cmap.u16(4).u16(32).u16(0).u16(4).u16(4).u16(1).u16(0);
    // The delta maps 65 to 65 - 64 = 1; the final segment's 0xFFFF + 1 wraps to glyph 0.
    cmap.u16(A).u16(0xFFFF).u16(0).u16(A).u16(0xFFFF).u16(1 - A).u16(1).u16(0).u16(0);
    return cmap;
}

}

std::string squareTrueType(int unitsPerEm, int side)
{
    const Table glyph = squareGlyph(side);
    std::map<std::string, Table> tables;
    tables["head"].u32(0x00010000).u32(0x00010000).u32(0).u32(0x5F0F3CF5).u16(0).u16(unitsPerEm).zeros(16);
    tables["head"].u16(0).u16(0).u16(side).u16(side).u16(0).u16(8).u16(2).u16(0).u16(0);
    tables["hhea"].u32(0x00010000).u16(unitsPerEm).u16(0).u16(0).u16(side).u16(0).u16(0).u16(side);
    tables["hhea"].u16(1).u16(0).u16(0).zeros(8).u16(0).u16(2);
    tables["maxp"].u32(0x00010000).u16(2).u16(4).u16(1).u16(0).u16(0).u16(2).zeros(16);
    tables["hmtx"].u16(unitsPerEm / 2).u16(0).u16(side).u16(0);
    // Offsets in halves, as the short format chosen in head wants: glyph 0 is empty, glyph 1 ends
    // at 34 / 2 = 17.
    tables["loca"].u16(0).u16(0).u16(static_cast<int>(glyph.bytes().size() / 2));
    tables["glyf"] = glyph;
    tables["cmap"] = cmapForA();
    return sfntOf(tables);
}

std::string oneStrikeBdf(int pixelSize, int ascent, const std::vector<std::string>& rows, int advance)
{
    const std::string size = std::to_string(pixelSize);
    const int width = rows.empty() ? 0 : static_cast<int>(rows.front().size());
    const std::string box = std::to_string(width) + " " + std::to_string(rows.size()) + " 0 0\n";
    std::string bdf = "STARTFONT 2.1\nFONT -tamo-strike-medium-r-normal--" + size + "-" + size
        + "0-75-75-c-0-iso10646-1\nSIZE " + size + " 75 75\nFONTBOUNDINGBOX " + box + "STARTPROPERTIES 3\nPIXEL_SIZE "
        + size + "\nFONT_ASCENT " + std::to_string(ascent) + "\nFONT_DESCENT " + std::to_string(pixelSize - ascent)
        + "\nENDPROPERTIES\nCHARS 1\nSTARTCHAR A\nENCODING 65\nSWIDTH " + std::to_string(advance * 1000 / pixelSize)
        + " 0\nDWIDTH " + std::to_string(advance) + " 0\nBBX " + box + "BITMAP\n";
    constexpr char HEX[] = "0123456789ABCDEF";
    for (const std::string& row : rows) {
        // Eight pixels to a byte, the leftmost in the highest bit, zeros past the row's end:
        // "#..#......" gives 9000.
        for (std::size_t x = 0; x < row.size(); x += 8) {
            int byte = 0;
            for (std::size_t bit = 0; bit < 8; ++bit) {
                byte = byte << 1 | (x + bit < row.size() && row[x + bit] == '#' ? 1 : 0);
            }
            bdf += HEX[byte >> 4];
            bdf += HEX[byte & 0xF];
        }
        bdf += '\n';
    }
    return bdf + "ENDCHAR\nENDFONT\n";
}

}
