#ifndef TAMO_TESTS_TEXT_LAIDOUTTEXT_H
#define TAMO_TESTS_TEXT_LAIDOUTTEXT_H

// Layouts made by the library's own shaper, and compared as text: the size, and each glyph's
// face, index and place, so that two layouts that differ say where.
#include "TestFonts.h"

#include "Impl/Text/Font.h"
#include "Impl/Text/FontLibrary.h"
#include "Impl/Text/Shaper.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace text {

inline std::string describe(const Tamo::TextLayout& layout)
{
    std::string text = std::to_string(layout.lineCount) + " lines, " + std::to_string(layout.width) + " x "
        + std::to_string(layout.height) + ":";
    for (const Tamo::PlacedGlyph& glyph : layout.glyphs) {
        text += " " + (glyph.face != nullptr ? glyph.face->getFamilyName() : std::string("built-in")) + "#"
            + std::to_string(glyph.glyph) + "@" + std::to_string(glyph.x) + "," + std::to_string(glyph.y);
    }
    return text;
}

// The committed fonts loaded once for a test, under ids of the test's choosing, and a shaper
// of their library that lays out afresh what a cache would keep.
class LoadedFonts : public testing::Test {
protected:
    const Tamo::Font& load(int id, const std::string& file, int pixelHeight)
    {
        std::unique_ptr<Tamo::FontFace> face = library_.load(file.c_str(), pixelHeight);
        EXPECT_NE(face, nullptr) << file;
        std::unique_ptr<Tamo::Font>& font = fonts_[id];
        font = face != nullptr ? std::make_unique<Tamo::Font>(std::move(face)) : std::make_unique<Tamo::Font>();
        return *font;
    }

    const Tamo::Font& font(int id) { return *fonts_.at(id); }

    std::string freshLayout(int id, const std::string& utf8, int wrapWidth)
    {
        Tamo::TextLayout layout;
        shaper_.layOut(font(id), utf8.c_str(), wrapWidth, layout);
        return describe(layout);
    }

    Tamo::FontLibrary library_;
    Tamo::Shaper shaper_{library_};
    std::map<int, std::unique_ptr<Tamo::Font>> fonts_;
};

}

#endif
