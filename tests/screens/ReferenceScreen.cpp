/*
 * Paints the expected picture into an array of colours, top row first, and compares it with a
 * frame. Rectangles and glyphs both go through set(), which drops pixels outside the picture, so
 * shapes may hang over an edge. Later drawing replaces earlier drawing without blending.
 */
#include "ReferenceScreen.h"

#include <png.h>

#include <stdexcept>

namespace screens {

namespace {

constexpr int GLYPH_WIDTH = 8;
constexpr int GLYPH_HEIGHT = 16;
constexpr int GLYPHS_PER_ROW = 16;

// The alpha channel of "tamolibfont.png", which every test directory holds.
class FontImage {
public:
    FontImage()
    {
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        if (png_image_begin_read_from_file(&image, "tamolibfont.png") == 0) {
            throw std::runtime_error("tamolibfont.png cannot be read");
        }
        // The format is chosen between the two read calls: libpng then converts any PNG to four
        // bytes a pixel, and the buffer size below depends on it.
        image.format = PNG_FORMAT_RGBA;
        width_ = static_cast<int>(image.width);
        rgba_.resize(PNG_IMAGE_SIZE(image));
        if (png_image_finish_read(&image, nullptr, rgba_.data(), 0, nullptr) == 0) {
            throw std::runtime_error("tamolibfont.png cannot be decoded");
        }
    }

    // Alpha is the fourth byte of a pixel, hence the + 3.
    int alphaAt(int x, int y) const { return rgba_[(static_cast<std::size_t>(y) * width_ + x) * 4 + 3]; }

private:
    int width_ = 0;
    std::vector<unsigned char> rgba_;
};

// The image is read at the first glyph drawn and then shared; a failed read throws, and the next
// call tries again.
const FontImage& font()
{
    static const FontImage image;
    return image;
}

rig::Rgb toRgb(Tamo::Color color) { return {color.getRed(), color.getGreen(), color.getBlue()}; }

}

ReferenceScreen::ReferenceScreen(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, rig::Rgb{0, 0, 0})
{
}

void ReferenceScreen::set(int x, int y, Tamo::Color color)
{
    if (x >= 0 && x < width_ && y >= 0 && y < height_) {
        pixels_[static_cast<std::size_t>(y) * width_ + x] = toRgb(color);
    }
}

// The far edges are left out: x = 10 with width 3 fills columns 10, 11 and 12.
void ReferenceScreen::fillRectangle(int x, int y, int width, int height, Tamo::Color color)
{
    for (int row = y; row < y + height; ++row) {
        for (int column = x; column < x + width; ++column) {
            set(column, row, color);
        }
    }
}

void ReferenceScreen::drawString(int x, int y, const std::string& text, Tamo::Color color)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Without the cast, a byte above 127 could become a negative index. The code picks the
        // glyph's cell: 'A' is 65, so it starts at x = 65 % 16 * 8 = 8 and y = 65 / 16 * 16 = 64.
        const int code = static_cast<unsigned char>(text[i]);
        const int glyphX = code % GLYPHS_PER_ROW * GLYPH_WIDTH;
        const int glyphY = code / GLYPHS_PER_ROW * GLYPH_HEIGHT;
        for (int dy = 0; dy < GLYPH_HEIGHT; ++dy) {
            for (int dx = 0; dx < GLYPH_WIDTH; ++dx) {
                if (font().alphaAt(glyphX + dx, glyphY + dy) != 0) {
                    set(x + GLYPH_WIDTH * static_cast<int>(i) + dx, y + dy, color);
                }
            }
        }
    }
}

std::string ReferenceScreen::differencesFrom(const rig::Frame& frame, const std::string& name) const
{
    const std::string found = frame.differencesFrom(
        width_, height_, [this](int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; });
    if (found.empty()) {
        return "";
    }
    // The file goes to the current directory, and an earlier one of the same name is overwritten.
    frame.savePpm((name + ".ppm").c_str());
    return found + "; the frame is saved as " + name + ".ppm";
}

}
