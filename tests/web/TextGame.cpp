// Text in a page built with the font engine: the text example's fonts load, a pattern takes a
// font of the page's default set, a Latin font falls back on the set's Japanese face, the
// sizes measured are the desktop's (the same fonts, FreeType and HarfBuzz), and the lines
// break where the desktop's tests say. The page ends with status 0 only when every case
// holds; each one that does not is printed.
#include "../text/WrappedLines.h"

#include "Impl/Text/FontLibrary.h"

#include <Tamo/GraphicMgr.h>
#include <Tamo/System.h>

#include <cstdio>
#include <exception>
#include <string>

namespace {

constexpr const char* DEJAVU_SANS = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* IPAEX_GOTHIC = "/usr/share/fonts/opentype/ipaexfont-gothic/ipaexg.ttf";

struct FontCase {
    int id;
    const char* fileOrPattern;
    int pixelHeight;
};

// The text example's fonts, the default set's files by name, and patterns.
constexpr FontCase FONTS[] = {
    {1, "TitleSans.ttf", 64},     {2, "TitleSans.ttf", 20},  {3, "DialogueGothic.ttf", 24},  {4, DEJAVU_SANS, 16},
    {5, IPAEX_GOTHIC, 16},        {6, "DejaVu Sans", 16},    {7, "IPAexGothic:lang=ja", 16}, {8, "sans-serif", 16},
    {9, "No Such Family-12", 16}, {10, "TitleSans.ttf", 16},
};

struct SameSizeCase {
    const char* rule;
    int font;
    int like;
    const char* text;
};

// A pattern loads the default font of its family, or the set's first; a character that the
// font lacks is drawn from the set. Each text is as wide as in the font it should take.
constexpr SameSizeCase SAME_SIZES[] = {
    {"\"DejaVu Sans\" is the file", 6, 4, "Hello, world"},
    {"\"IPAexGothic\" is the file", 7, 5, "日本語のテキスト"},
    {"a generic family is the set's first", 8, 4, "Hello, world"},
    {"an unknown family is the set's first", 9, 4, "Hello, world"},
    {"kana in a Latin font come from IPAex Gothic", 10, 5, "あいう"},
};

struct MeasureCase {
    int font;
    const char* text;
    int wrapWidth;
    int width;
    int height;
};

// Measured on the desktop from the same files (fallback through the text tests' fontconfig
// set-up, whose Gothic is cut from IPAex Gothic).
constexpr MeasureCase MEASURES[] = {
    {1, "Tamo Quest", 0, 378, 75},
    {2, "Score 600", 0, 101, 23},
    {3, "勇者よ、王様の城へ旅をはじめるのだ！剣をもって、村のみんなをまもってくれ。", 560, 528, 48},
    {4, "AVAWAY Te", 0, 86, 19},
    {5, "日本語のテキスト", 0, 128, 16},
    {10, "Tamo あいう", 0, 95, 19},
};

int countLoadFailures(Tamo::GraphicMgr& graphics)
{
    int failures = 0;
    for (const FontCase& font : FONTS) {
        if (!graphics.loadFont(font.id, font.fileOrPattern, font.pixelHeight)) {
            std::printf("font \"%s\" at %d pixels did not load\n", font.fileOrPattern, font.pixelHeight);
            ++failures;
        }
    }
    return failures;
}

int countSizeFailures(Tamo::GraphicMgr& graphics)
{
    int failures = 0;
    for (const SameSizeCase& test : SAME_SIZES) {
        const Tamo::Vector2i size = graphics.measureText(test.font, test.text, 0);
        const Tamo::Vector2i like = graphics.measureText(test.like, test.text, 0);
        if (size.x == 0 || size.x != like.x) {
            std::printf("%s: \"%s\" is %d pixels wide, not %d\n", test.rule, test.text, size.x, like.x);
            ++failures;
        }
    }
    for (const MeasureCase& test : MEASURES) {
        const Tamo::Vector2i size = graphics.measureText(test.font, test.text, test.wrapWidth);
        if (size.x != test.width || size.y != test.height) {
            std::printf("font %d: \"%s\" wrapped at %d: %d x %d, not the desktop's %d x %d\n", test.font, test.text,
                        test.wrapWidth, size.x, size.y, test.width, test.height);
            ++failures;
        }
    }
    return failures;
}

std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) {
        text += "[" + line + "]";
    }
    return text;
}

// The desktop's wrapping cases, in the Gothic font that the tests and the page share.
int countWrappingFailures()
{
    Tamo::FontLibrary library;
    Tamo::Shaper shaper(library);
    std::unique_ptr<Tamo::FontFace> face = library.load("DialogueGothic.ttf", text::WRAPPING_EM);
    if (face == nullptr) {
        std::printf("DialogueGothic.ttf did not load\n");
        return 1;
    }
    const Tamo::Font font(std::move(face));
    int failures = 0;
    for (const text::WrappingCase& test : text::wrappingCases()) {
        const std::vector<std::string> lines = text::linesOf(shaper, font, test.text, test.wrapWidth);
        if (lines != test.lines) {
            std::printf("%s: %s, not %s\n", test.rule, joined(lines).c_str(), joined(test.lines).c_str());
            ++failures;
        }
    }
    return failures;
}

}

int main()
{
    int status = 1;
    try {
        Tamo::System* system = Tamo::System::getInstance();
        system->initialize(false, 320, 240, "Tamo test: text");
        Tamo::GraphicMgr& graphics = *system->getGraphicMgr();
        const int failures = countLoadFailures(graphics) + countSizeFailures(graphics) + countWrappingFailures();
        status = failures == 0 ? 0 : 1;
    } catch (const std::exception& error) {
        Tamo::showError(error);
    }
    Tamo::System::getInstance()->deleteInstance();
    return status;
}
