// What the player sees of text: frames drawn by the graphic manager on the private X server,
// compared byte for byte with the same text drawn by the test's own plain GL (ReferenceText).
#include "ReferenceText.h"
#include "TestFonts.h"
#include "graphics/VideoStack.h"

#include "Impl/GraphicMgrImpl.h"
#include "Settings/Settings.h"
#include "rig/Generator.h"
#include "rig/Pixels.h"
#include "rig/StderrCapture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Tamo::Color;
using Tamo::GraphicMgrImpl;

constexpr int WIDTH = 320;
constexpr int HEIGHT = 240;
constexpr int SANS = 1;
constexpr int GOTHIC = 2;
// The same sizes go to loadFont and, through sizeOf, to the reference fonts, so a change here
// moves both sides of the comparison together. The tab test also counts on SANS_SIZE as the em:
// four of them make its default stop of 96 pixels.
constexpr int SANS_SIZE = 24;
constexpr int GOTHIC_SIZE = 20;
constexpr Color BACKGROUND(0xFF203040);
// The first colour is opaque and the second has an alpha of 0xB0, so each comparison covers plain
// writing as well as blending over the background. The order counts: the span tests take
// COLOURS[0] as the base colour for text after the spans, and COLOURS[1] as a span's own.
const Color COLOURS[] = {Color(0xFFFFFFFF), Color(0xB0FFC040)};

// A run of a line in one font, as the reference draws it: the test knows which characters the
// font lacks and which fallback has them.
struct TextRun {
    // Either SANS or GOTHIC, and not always the scene's own font: a run that the fallback supplies
    // names the fallback here. `reference` takes any number other than SANS for the Japanese font.
    int font;
    std::string text;
};
using Line = std::vector<TextRun>;

struct Scene {
    const char* name;
    int font;
    float x, y;
    std::string text;
    // One entry for each line, from the top. An empty entry draws nothing but still counts: in
    // "Lines" the second entry is empty and the third stands two line heights below the first.
    std::vector<Line> lines;  // the reference's
};

// The fractions of the positions try the rounding as well as the text: 10.3 draws at 10, 20.7 at
// 21, 5.5 at 6 and -9.5 at -9. In "MalformedUtf8" the bytes C0 AF are expected as one U+FFFD, and
// the cut-off E3 81 as another. Its literals are split before the B because B is a hexadecimal
// digit and would otherwise be read as part of the escape \xAF.
const Scene SCENES[] = {
    {"Kerning", SANS, 10.3f, 20.7f, "AV To Wavy", {{{SANS, "AV To Wavy"}}}},
    {"CombiningAccent",
     SANS,
     4.5f,
     8.49f,
     "cafe\xCC\x81 e\xCC\x81t\xC3\xA9",
     {{{SANS, "cafe\xCC\x81 e\xCC\x81t\xC3\xA9"}}}},
    {"Japanese", GOTHIC, 5.5f, 50.25f, "吾輩は猫である。", {{{GOTHIC, "吾輩は猫である。"}}}},
    {"FallbackForAMissingCharacter", SANS, 0.7f, 3.2f, "A日本B", {{{SANS, "A"}, {GOTHIC, "日本"}, {SANS, "B"}}}},
    {"MalformedUtf8",
     SANS,
     2,
     2,
     "A\xC0\xAF"
     "B\xE3\x81",
     {{{SANS,
        "A\xEF\xBF\xBD"
        "B\xEF\xBF\xBD"}}}},
    {"Lines", GOTHIC, 12.5f, 0.5f, "ねこ\n\nいぬ", {{{GOTHIC, "ねこ"}}, {}, {{GOTHIC, "いぬ"}}}},
    // Glyphs cut by the screen's edges.
    {"AcrossTheLeftAndBottomEdges", SANS, -7.2f, 221.6f, "Wavy jig, quip", {{{SANS, "Wavy jig, quip"}}}},
    {"AcrossTheTopAndRightEdges", GOTHIC, 250.4f, -9.5f, "吾輩は猫である。", {{{GOTHIC, "吾輩は猫である。"}}}},
};

void PrintTo(const Scene& scene, std::ostream* out) { *out << scene.name; }

class TextStack : public graphics::VideoStack<> {
protected:
    // The base set-up comes first, and its fatal failures have to be passed on by the macro: an
    // ASSERT that fails in a called function returns from that function alone, and the manager
    // would then be built without the video it needs.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(VideoStack::SetUp());
        graphics_ = std::make_unique<GraphicMgrImpl>(false, WIDTH, HEIGHT);
        ASSERT_TRUE(graphics_->loadFont(SANS, text::latinFont().c_str(), SANS_SIZE));
        ASSERT_TRUE(graphics_->loadFont(GOTHIC, text::japaneseFont().c_str(), GOTHIC_SIZE));
    }

    // Draws one whole frame and reads it back from the front buffer once endFrame has returned.
    // The reference's drawing passes through here too: its callbacks leave the manager unused and
    // draw with their own GL between the same beginFrame and endFrame, so both pictures start from
    // the same cleared background.
    rig::Frame drawFrame(const std::function<void(GraphicMgrImpl&)>& draw)
    {
        graphics_->setClearColor(BACKGROUND);
        graphics_->beginFrame();
        draw(*graphics_);
        graphics_->endFrame();
        return rig::Frame::readFront();
    }

    // Fallback faces take the size of the font they stand in for.
    const text::ReferenceFont& reference(int font, int size)
    {
        // The first request for a font and size puts a null entry into the map, which is filled
        // through this C++ reference. The font belongs to the map's unique_ptr, so a reference
        // handed out earlier stays good when a later call adds another font, as happens in
        // drawReference while `primary` is in use.
        std::unique_ptr<text::ReferenceFont>& reference = references_[{font, size}];
        if (reference == nullptr) {
            reference =
                std::make_unique<text::ReferenceFont>(font == SANS ? text::latinFont() : text::japaneseFont(), size);
        }
        return *reference;
    }

    // Knows the two fonts that SetUp loads. The tests that load a font 3 at 420 pixels compare the
    // manager with itself and do not come through here.
    static int sizeOf(int font) { return font == SANS ? SANS_SIZE : GOTHIC_SIZE; }

    // The lines with their box's top-left corner at (x, y), as drawText places them.
    rig::Frame drawReference(int font, float x, float y, const std::vector<Line>& lines, Color color)
    {
        // Adding a half and taking the floor sends halves upwards on both sides of zero: 5.5
        // becomes 6 and -9.5 becomes -9. std::lround would give -10 for the latter and shift the
        // whole text by a pixel.
        const int left = static_cast<int>(std::floor(x + 0.5f));
        const int top = static_cast<int>(std::floor(y + 0.5f));
        return drawFrame([&](GraphicMgrImpl&) {
            const text::ReferenceFont& primary = reference(font, sizeOf(font));
            for (std::size_t i = 0; i < lines.size(); ++i) {
                // The baseline and the distance between lines come from the scene's font for every
                // run, so a fallback's glyphs stand on the same baseline as their neighbours
                // whatever their own ascender is.
                const int baseline = top + primary.ascender() + static_cast<int>(i) * primary.lineHeight();
                // The pen counts 64ths of a pixel from the line's left end. It starts again at 0
                // for each line and passes from run to run unrounded, so that a change of font
                // within a line adds no rounding of its own.
                long pen = 0;
                for (const TextRun& run : lines[i]) {
                    // The size is that of the scene's font, not of the run's.
                    // "FallbackForAMissingCharacter" therefore asks for GOTHIC at 24, an entry of
                    // its own beside the GOTHIC at 20 that the Japanese scenes use.
                    pen = reference(run.font, sizeOf(font)).drawRun(run.text, left, baseline, pen, color);
                }
            }
        });
    }

    // Gives an empty text when the frames agree, so the tests compare it with "" and a failure
    // prints what differs.
    static std::string differences(const rig::Frame& frame, const rig::Frame& expected)
    {
        return frame.differencesFrom(expected.width(), expected.height(),
                                     [&](int x, int y) { return expected.at(x, y); });
    }

    // Guards the comparisons against passing on two blank frames. It looks for a pixel unlike the
    // one in the corner, so it holds even where a glyph covers the corner, and is false only for a
    // frame of a single colour.
    static bool showsSomething(const rig::Frame& frame)
    {
        for (int y = 0; y < frame.height(); ++y) {
            for (int x = 0; x < frame.width(); ++x) {
                if (frame.at(x, y) != frame.at(0, 0)) {
                    return true;
                }
            }
        }
        return false;
    }

    // Keyed by font and pixel size. Google Test makes a new fixture object for each test, so the
    // cache lasts for one test and spares it loading the same font again for each colour and pass.
    std::map<std::pair<int, int>, std::unique_ptr<text::ReferenceFont>> references_;
};

class TextScene : public TextStack, public testing::WithParamInterface<Scene> {};

TEST_P(TextScene, ImmediateAndHeldTextShowTheReferencesPixels)
{
    const Scene& scene = GetParam();
    for (const Color color : COLOURS) {
        const rig::Frame expected = drawReference(scene.font, scene.x, scene.y, scene.lines, color);
        // Without this, a reference that drew nothing would agree with a manager that drew
        // nothing.
        ASSERT_TRUE(showsSomething(expected));
        for (const bool isHeld : {false, true}) {
            const rig::Frame frame = drawFrame([&](GraphicMgrImpl& g) {
                g.holdDrawing(isHeld);
                g.drawText(scene.font, scene.x, scene.y, scene.text.c_str(), color);
            });
            EXPECT_EQ(differences(frame, expected), "") << (isHeld ? "held" : "immediate") << ", colour " << std::hex
                                                        << color.getRed() << color.getGreen() << color.getBlue();
        }
    }
}

// Google Test builds the test's name from the scene's, so `name` has to be unique in the table and
// made of letters, digits and underscores. The same holds for the tables below.
INSTANTIATE_TEST_SUITE_P(Text, TextScene, testing::ValuesIn(SCENES),
                         [](const testing::TestParamInfo<Scene>& info) { return std::string(info.param.name); });

// The pixels do not depend on the fraction of the position: only its rounding moves the text.
TEST_F(TextStack, FractionsOfAPixelThatRoundAlikeDrawAlike)
{
    const auto at = [this](float x, float y) {
        return drawFrame([&](GraphicMgrImpl& g) { g.drawText(SANS, x, y, "AV To", Color()); });
    };
    // The manager is compared with itself here, at whole coordinates. 10.3 and 9.5 both round to
    // 10, and 19.6 and 20.49 both round to 20, so the three frames have to be equal.
    const rig::Frame whole = at(10, 20);
    EXPECT_EQ(differences(at(10.3f, 19.6f), whole), "");
    EXPECT_EQ(differences(at(9.5f, 20.49f), whole), "");
}

// A mixed Japanese and English paragraph, wrapped where the line-break table says, in
// Gothic with the Latin words from the fallback sans (the Gothic font has a space of its own).
TEST_F(TextStack, AWrappedParagraphShowsItsLinesBrokenAtTheOpportunities)
{
    const char* paragraph = "吾輩はcat and dogです。";
    // One pixel less than the text up to "and" needs, so "and" no longer fits on the first line
    // and the break falls after the space that follows "cat". Measuring it here, instead of
    // writing a number, keeps the break in place if the font's advances change.
    const int wrapWidth = graphics_->measureText(GOTHIC, "吾輩はcat and", 0).x - 1;
    // The spaces belong to GOTHIC runs because the box's own font has that character, and only the
    // Latin letters fall back. The last line takes す along with the full stop, since a line may
    // not begin with 。.
    const std::vector<Line> lines = {
        {{GOTHIC, "吾輩は"}, {SANS, "cat"}, {GOTHIC, " "}},
        {{SANS, "and"}, {GOTHIC, " "}, {SANS, "dog"}, {GOTHIC, "で"}},
        {{GOTHIC, "す。"}},
    };
    const rig::Frame expected = drawReference(GOTHIC, 3.25f, 7.5f, lines, Color());
    int lineCount = 0;
    for (const bool isHeld : {false, true}) {
        const rig::Frame frame = drawFrame([&](GraphicMgrImpl& g) {
            g.holdDrawing(isHeld);
            lineCount = g.drawTextBox(GOTHIC, 3.25f, 7.5f, wrapWidth, paragraph, Color());
        });
        EXPECT_EQ(lineCount, 3);
        EXPECT_EQ(differences(frame, expected), "") << (isHeld ? "held" : "immediate");
    }
    // Ties measuring to drawing: the same paragraph at the same width has to measure as high as
    // the three lines just counted.
    EXPECT_EQ(graphics_->measureText(GOTHIC, paragraph, wrapWidth).y, 3 * reference(GOTHIC, GOTHIC_SIZE).lineHeight());
}

// More distinct glyphs than eight pages hold: the pages stay eight, and a glyph drawn again
// after its page was emptied shows the same pixels.
TEST_F(TextStack, AGlyphDrawnAgainAfterTheAtlasFilledShowsTheSamePixels)
{
    // At 420 pixels a glyph takes up much of a page, so the 83 characters from ぁ to ん are enough
    // to run through all the pages.
    ASSERT_TRUE(graphics_->loadFont(3, text::japaneseFont().c_str(), 420));
    std::string kana;
    for (char32_t c = U'ぁ'; c <= U'ん'; ++c) {
        // Encodes the character as three bytes of UTF-8, which is right for U+0800 to U+FFFF. For
        // あ, U+3042, the top four bits give E3, the middle six give 81 and the last six give 82.
        kana += std::string{static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
                            static_cast<char>(0x80 | (c & 0x3F))};
    }
    const auto drawFirst = [](GraphicMgrImpl& g) { g.drawText(3, 0, -40, "ぁ", Color(0xFFFFE0A0)); };
    const rig::Frame first = drawFrame(drawFirst);
    ASSERT_TRUE(showsSomething(first));
    for (const bool isHeld : {false, true}) {
        // This frame is drawn for the glyphs it asks for, not for its picture, which is thrown
        // away. What is compared is ぁ drawn again afterwards, when its page may have been given to
        // other glyphs.
        drawFrame([&](GraphicMgrImpl& g) {
            g.holdDrawing(isHeld);
            g.drawText(3, -20000, 0, kana.c_str(), Color());
        });
        // Equality checks two things at once: the kana did fill the atlas up to its limit, without
        // which the comparison below would prove little, and the atlas did not grow past it.
        EXPECT_EQ(graphics_->getGlyphPageCount(), Tamo::GlyphAtlas::PAGE_COUNT_MAX);
        EXPECT_EQ(differences(drawFrame(drawFirst), first), "") << (isHeld ? "held" : "immediate");
    }
}

// In the same frame, held: the glyphs of a page emptied for later ones are drawn first. The held
// frame comes first, so that its first glyph is on the page that is emptied first.
TEST_F(TextStack, HeldTextThatOutgrowsTheAtlasInOneFrameShowsEveryGlyph)
{
    ASSERT_TRUE(graphics_->loadFont(3, text::japaneseFont().c_str(), 420));
    const auto scene = [](GraphicMgrImpl& g) {
        g.drawText(3, 0, -40, "ぁ", Color(0xFFFFE0A0));
        for (char32_t c = U'あ'; c <= U'ん'; ++c) {
            // The first byte can be a constant because every character from U+3000 to U+3FFF
            // begins with E3. The loop starts at あ since ぁ has been drawn by the call before it.
            const std::string one{static_cast<char>(0xE3), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
                                  static_cast<char>(0x80 | (c & 0x3F))};
            // Each character is a call of its own, 20,000 pixels to the left, so that the only
            // glyph on the screen is the first ぁ. If its page were refilled before the held ぁ was
            // drawn, the held frame would show other pixels there.
            g.drawText(3, -20000, 0, one.c_str(), Color());
        }
    };
    const rig::Frame held = drawFrame([&](GraphicMgrImpl& g) {
        g.holdDrawing(true);
        scene(g);
    });
    const rig::Frame immediate = drawFrame(scene);
    EXPECT_EQ(differences(held, immediate), "");
    // The two frames could also agree by both being blank, so one of them has to show something.
    ASSERT_TRUE(showsSomething(immediate));
}

// F11 deletes every texture object; the glyph pages are filled again from the fonts in memory.
TEST_F(TextStack, TogglingFullScreenRebuildsTheGlyphsFromTheFontsInMemory)
{
    const auto scene = [](GraphicMgrImpl& g) {
        g.drawText(SANS, 5, 5, "AV To", Color());
        g.drawText(GOTHIC, 5, 60, "吾輩は猫", Color(0xC0FF8040));
    };
    const rig::Frame before = drawFrame(scene);
    ASSERT_TRUE(showsSomething(before));
    const rig::StderrCapture capture;
    // Two toggles lead back to the mode the first frame was drawn in, so the frames can be
    // compared pixel by pixel. The capture covers the toggles and the drawing after them, and any
    // report from either fails the test.
    graphics_->toggleFullScreen();
    graphics_->toggleFullScreen();
    EXPECT_EQ(differences(drawFrame(scene), before), "");
    EXPECT_EQ(capture.text(), "");
}

// Generated texts, fonts, places and widths, drawn held and immediately: the same pixels.
TEST_F(TextStack, GeneratedHeldTextShowsTheImmediatePixels)
{
    // The pieces bring together what changes the layout: a kerned pair, spaces to break at, kanji
    // and kana, a Japanese full stop that may not begin a line, a combining accent, a line feed
    // and a double space. The Japanese ones need the fallback when the font drawn is the sans.
    const std::vector<std::string> pieces = {
        "AV", " To", " Wavy", "\xE5\x90\xBE\xE8\xBC\xA9", "\xE3\x81\xAD", "\xE3\x80\x82", "e\xCC\x81", "\n", "  "};
    for (const std::uint64_t seed : {51u, 52u}) {
        // The seeds are fixed, so a failure comes back on the next run, and the message gives the
        // seed and the case along with the text, place and width.
        rig::Generator generator(seed);
        for (int i = 0; i < 6; ++i) {
            const int font = generator.below(2) == 0 ? SANS : GOTHIC;
            const std::string utf8 = generator.join(pieces, 10);
            // In tenths of a pixel, from -20.0 to 219.9 across and, on the next line, to 179.9
            // down, so some texts are cut by the screen's edges. The widths are 0, 60, 120 or 180,
            // where 0 wraps nothing.
            const float x = static_cast<float>(generator.below(2400)) / 10.0f - 20.0f;
            const float y = static_cast<float>(generator.below(2000)) / 10.0f - 20.0f;
            const int wrapWidth = static_cast<int>(generator.below(4)) * 60;
            const Color color = COLOURS[generator.below(2)];
            const auto scene = [&](GraphicMgrImpl& g) { g.drawTextBox(font, x, y, wrapWidth, utf8.c_str(), color); };
            const rig::Frame immediate = drawFrame(scene);
            const rig::Frame held = drawFrame([&](GraphicMgrImpl& g) {
                g.holdDrawing(true);
                scene(g);
            });
            EXPECT_EQ(differences(held, immediate), "")
                << "seed " << seed << ", case " << i << ": font " << font << ", " << rig::quoted(utf8) << " at (" << x
                << ", " << y << ") wrapped at " << wrapWidth;
        }
    }
}

// Styled boxes against the reference's lines, each line's runs in the scene's font: placed
// across the box by the alignment's rule with the reference's own widths, a line height
// apart, underlined, or cut.
using Style = Tamo::GraphicMgr::TextBoxStyle;
using Align = Tamo::GraphicMgr::TextAlign;

// Sets the four fields that StyledBox checks and leaves the outline, shadow and tab at the
// defaults of Style. `outlined` below does the same for the decorations.
Style styleOf(Align align, float lineHeight = 1.0f, bool isUnderlined = false, bool isCut = false)
{
    Style style;
    style.align = align;
    style.lineHeight = lineHeight;
    style.isUnderlined = isUnderlined;
    style.isCutWithEllipsis = isCut;
    return style;
}

struct StyledScene {
    const char* name;
    int font;
    float x, y;
    // The box's width in pixels, or, where it is 0 and `boxFits` is not empty, the width of
    // those runs in the reference.
    int boxWidth;
    // The runs are measured one by one and added up, so nothing is kerned between "Wavy jig" and
    // "...", just as drawExpected draws them.
    std::vector<std::string> boxFits;
    Style style;
    std::string text;
    std::vector<std::vector<std::string>> lines;
};

// The last scene's box is exactly as wide as "Wavy jig" and three full stops, so "quip" gives way
// to them. That line is cut and not wrapped, which keeps the count at two, and "To" fits and stays
// whole.
const StyledScene STYLED_SCENES[] = {
    {"Centred", SANS, 10.3f, 20.7f, 300, {}, styleOf(Align::CENTRE), "AV To\nWavy", {{"AV To"}, {"Wavy"}}},
    {"RightAligned", SANS, 0, 5, 200, {}, styleOf(Align::RIGHT), "Score 1200\n35", {{"Score 1200"}, {"35"}}},
    {"CentredOnTheWidestLine",
     GOTHIC,
     20,
     30,
     0,
     {},
     styleOf(Align::CENTRE),
     "吾輩は猫\nである",
     {{"吾輩は猫"}, {"である"}}},
    {"LineHeightFactor",
     GOTHIC,
     5,
     5,
     0,
     {},
     styleOf(Align::LEFT, 1.5f),
     "ねこ\nいぬ\nとり",
     {{"ねこ"}, {"いぬ"}, {"とり"}}},
    {"TightLines", SANS, 5, 5, 0, {}, styleOf(Align::LEFT, 0.75f), "AV\nTo", {{"AV"}, {"To"}}},
    {"Underlined", SANS, 7.6f, 12, 0, {}, styleOf(Align::LEFT, 1.0f, true), "AV To\nWavy", {{"AV To"}, {"Wavy"}}},
    {"UnderlinedRightAligned",
     SANS,
     7,
     12,
     250,
     {},
     styleOf(Align::RIGHT, 1.0f, true),
     "AV To\nWavy",
     {{"AV To"}, {"Wavy"}}},
    {"CutWithFullStopsInAFontWithoutAnEllipsis",
     SANS,
     3,
     40,
     0,
     {"Wavy jig", "..."},
     styleOf(Align::LEFT, 1.0f, false, true),
     "Wavy jig quip\nTo",
     {{"Wavy jig", "..."}, {"To"}}},
};

void PrintTo(const StyledScene& scene, std::ostream* out) { *out << scene.name; }

class StyledBox : public TextStack, public testing::WithParamInterface<StyledScene> {
protected:
    // Rounds 64ths of a pixel to the nearest pixel, halves upwards: 95 gives 1 and 96 gives 2. The
    // division is done in double so that the floor also rounds a negative pen downwards, where an
    // integer division would cut towards zero.
    static int pixels(long pen) { return static_cast<int>(std::floor((static_cast<double>(pen) + 32.0) / 64.0)); }

    long advanceOf(const std::vector<std::string>& runs)
    {
        long pen = 0;
        for (const std::string& run : runs) {
            pen += reference(GetParam().font, sizeOf(GetParam().font)).advance(run);
        }
        return pen;
    }

    // The result also goes to the manager as it is. A 0 is passed on, so that in
    // "CentredOnTheWidestLine" the manager has to find the widest line by itself, while
    // drawExpected finds it from the reference.
    int boxWidth()
    {
        const StyledScene& scene = GetParam();
        return scene.boxWidth == 0 && !scene.boxFits.empty() ? pixels(advanceOf(scene.boxFits)) : scene.boxWidth;
    }

    rig::Frame drawExpected(Color color)
    {
        const StyledScene& scene = GetParam();
        const text::ReferenceFont& font = reference(scene.font, sizeOf(scene.font));
        std::vector<int> widths;
        for (const auto& line : scene.lines) {
            widths.push_back(pixels(advanceOf(line)));
        }
        const int box = boxWidth() > 0 ? boxWidth() : *std::max_element(widths.begin(), widths.end());
        const int left = static_cast<int>(std::floor(scene.x + 0.5f));
        const int top = static_cast<int>(std::floor(scene.y + 0.5f));
        // The step is rounded once and then multiplied by the line's index, so the rounding does
        // not vary down the box. With a line height of 29 and a factor of 1.5, the step would be
        // 43.5 rounded to 44, and the third line would stand 88 below the first.
        const int lineStep = static_cast<int>(std::lround(font.lineHeight() * double{scene.style.lineHeight}));
        return drawFrame([&](GraphicMgrImpl&) {
            for (std::size_t i = 0; i < scene.lines.size(); ++i) {
                // Negative where a line is wider than the box. The floor used for centring then
                // matters: a room of -3 gives -2, where an integer division would give -1. A room
                // of 5 gives 2.
                const int room = box - widths[i];
                const int offset = scene.style.align == Align::RIGHT ? room
                    : scene.style.align == Align::CENTRE             ? static_cast<int>(std::floor(room / 2.0))
                                                                     : 0;
                const int baseline = top + font.ascender() + static_cast<int>(i) * lineStep;
                long pen = 0;
                for (const std::string& run : scene.lines[i]) {
                    pen = font.drawRun(run, left + offset, baseline, pen, color);
                }
                // The underline is as long as its own line's rounded width, not the box's, and
                // starts at the aligned left end.
                if (scene.style.isUnderlined) {
                    font.drawUnderline(left + offset, baseline, widths[i], color);
                }
            }
        });
    }
};

TEST_P(StyledBox, ImmediateAndHeldStyledTextShowTheReferencesPixels)
{
    const StyledScene& scene = GetParam();
    for (const Color color : COLOURS) {
        const rig::Frame expected = drawExpected(color);
        for (const bool isHeld : {false, true}) {
            int lineCount = 0;
            const rig::Frame frame = drawFrame([&](GraphicMgrImpl& g) {
                g.holdDrawing(isHeld);
                lineCount = g.drawStyledTextBox(scene.font, scene.x, scene.y, boxWidth(), scene.text.c_str(), color,
                                                scene.style);
            });
            EXPECT_EQ(lineCount, static_cast<int>(scene.lines.size()));
            EXPECT_EQ(differences(frame, expected), "") << (isHeld ? "held" : "immediate");
        }
    }
    // The same rounding as in drawExpected. The measured height counts a full step for the last
    // line too: three lines at a factor of 1.5 measure three steps, not two steps and a plain line
    // height.
    const int lineStep = static_cast<int>(
        std::lround(reference(scene.font, sizeOf(scene.font)).lineHeight() * double{scene.style.lineHeight}));
    EXPECT_EQ(graphics_->measureStyledTextBox(scene.font, scene.text.c_str(), boxWidth(), scene.style).y,
              static_cast<int>(scene.lines.size()) * lineStep);
}

INSTANTIATE_TEST_SUITE_P(Text, StyledBox, testing::ValuesIn(STYLED_SCENES),
                         [](const testing::TestParamInfo<StyledScene>& info) { return std::string(info.param.name); });

// Carets and hit tests over the layout that drawStyledTextBox draws, against the reference's
// pens of the line where the caret is expected: the box is wrapped at the width of `boxFits`
// in the reference (none where it is empty).
struct CaretCase {
    const char* name;
    int font;
    std::string boxFits;
    std::string text;
    // In bytes of `text`, not in characters. It may lie before the start, past the end or inside a
    // character, and the caret asked for is then moved to a place where one can stand.
    int offset;
    int line;              // the caret's
    std::string lineText;  // that line's text, shaped whole by the reference
    std::size_t lineByte;  // where the caret stands in it
};

// At a wrapped line's end the offset decides the line: in "Wavy jig quip", 8 stands before the
// space on the first line and 9 at the start of "quip" on the second. Each kanji or kana here
// takes three bytes, so 9 and 10 both mean the start of 猫. In "cafe" with a combining accent, 4
// lies between the e and its mark and goes back to 3, before the e.
const CaretCase CARET_CASES[] = {
    {"LatinStart", SANS, "", "AV To Wavy", 0, 0, "AV To Wavy", 0},
    {"LatinAfterAKernedPair", SANS, "", "AV To Wavy", 1, 0, "AV To Wavy", 1},
    {"LatinEnd", SANS, "", "AV To Wavy", 10, 0, "AV To Wavy", 10},
    {"PastTheEnd", SANS, "", "AV To Wavy", 99, 0, "AV To Wavy", 10},
    {"BeforeTheStart", SANS, "", "AV To Wavy", -3, 0, "AV To Wavy", 0},
    {"WrappedBeforeTheSpaceAtALinesEnd", SANS, "Wavy jig", "Wavy jig quip", 8, 0, "Wavy jig ", 8},
    {"WrappedAtTheNextLinesStart", SANS, "Wavy jig", "Wavy jig quip", 9, 1, "quip", 0},
    {"WrappedInTheNextLine", SANS, "Wavy jig", "Wavy jig quip", 11, 1, "quip", 2},
    {"AfterALineFeed", SANS, "", "AV\nTo", 3, 1, "To", 0},
    {"BeforeALineFeed", SANS, "", "AV\nTo", 2, 0, "AV", 2},
    {"JapaneseWrappedAtALinesStart", GOTHIC, "吾輩は", "吾輩は猫である。", 9, 1, "猫である", 0},
    {"JapaneseInsideACharactersBytes", GOTHIC, "吾輩は", "吾輩は猫である。", 10, 1, "猫である", 0},
    {"JapaneseInTheLine", GOTHIC, "吾輩は", "吾輩は猫である。", 12, 1, "猫である", 3},
    {"CombiningMarkStandsBeforeItsLetter", SANS, "", "cafe\xCC\x81 ok", 4, 0, "cafe\xCC\x81 ok", 3},
    {"AfterACombiningMark", SANS, "", "cafe\xCC\x81 ok", 6, 0, "cafe\xCC\x81 ok", 6},
};

void PrintTo(const CaretCase& c, std::ostream* out) { *out << c.name; }

class Caret : public TextStack, public testing::WithParamInterface<CaretCase> {
protected:
    int boxWidth()
    {
        const CaretCase& c = GetParam();
        const text::ReferenceFont& font = reference(c.font, sizeOf(c.font));
        // Rounds the advance to whole pixels and adds two, so that rounding cannot push the
        // measured text itself over to the next line. An empty `boxFits` gives 0, which wraps
        // nothing.
        return c.boxFits.empty() ? 0 : static_cast<int>(std::floor((font.advance(c.boxFits) + 32.0) / 64.0)) + 2;
    }
};

TEST_P(Caret, StandsAtTheReferencesPenOfItsLineAndAHitThereFindsItsOffset)
{
    const CaretCase& c = GetParam();
    const text::ReferenceFont& font = reference(c.font, sizeOf(c.font));
    const Style style;
    const Tamo::GraphicMgr::TextCaret caret =
        graphics_->getTextCaret(c.font, c.text.c_str(), boxWidth(), style, c.offset);
    // The caret is measured from the box's top-left corner, as getTextCaret is given no position.
    // With the default style the line starts at 0, so x is simply the rounded pen.
    EXPECT_EQ(caret.x, static_cast<int>(std::floor((font.penBefore(c.lineText, c.lineByte) + 32.0) / 64.0)));
    EXPECT_EQ(caret.y, c.line * font.lineHeight());
    EXPECT_EQ(caret.height, font.lineHeight());
    // Used in the failure message alone. The check itself works out the offset from the line's
    // place in the text: for offset 10 in the Japanese text it wants 9, the start of 猫, where this
    // clamped value would still be 10.
    const int expected = std::clamp(c.offset, 0, static_cast<int>(c.text.size()));
    // One pixel below the caret's top, so the point lies inside the line and not on the edge it
    // shares with the line above.
    const int hit = graphics_->getTextOffsetAt(c.font, c.text.c_str(), boxWidth(), style, caret.x, caret.y + 1);
    // A caret snapped back to its grapheme's start is found there.
    EXPECT_EQ(hit, static_cast<int>(c.text.find(c.lineText) + c.lineByte))
        << "hit at (" << caret.x << ", " << caret.y << ") for " << expected;
}

INSTANTIATE_TEST_SUITE_P(Text, Caret, testing::ValuesIn(CARET_CASES),
                         [](const testing::TestParamInfo<CaretCase>& info) { return std::string(info.param.name); });

// A point beside the text finds the nearest line and the nearest end of it.
TEST_F(TextStack, AHitOutsideTheLinesFindsTheNearestLineAndEnd)
{
    const char* text = "AV\nTo Wavy";
    const Style style;
    const int lineHeight = reference(SANS, SANS_SIZE).lineHeight();
    // The text has 10 bytes, with the line feed at 2. Above and to the left finds 0. Far to the
    // right of the first line finds 2, before the line feed and not after it. A y of exactly one
    // line height already belongs to the second line, whose start is 3, and a point far below
    // finds the end of the last line, 10.
    EXPECT_EQ(graphics_->getTextOffsetAt(SANS, text, 0, style, -50, -50), 0);
    EXPECT_EQ(graphics_->getTextOffsetAt(SANS, text, 0, style, 500, 1), 2);
    EXPECT_EQ(graphics_->getTextOffsetAt(SANS, text, 0, style, -50, lineHeight), 3);
    EXPECT_EQ(graphics_->getTextOffsetAt(SANS, text, 0, style, 500, 10 * lineHeight), 10);
    EXPECT_EQ(graphics_->getTextOffsetAt(SANS, "", 0, style, 5, 5), 0);
    // An empty text measures no height, yet its caret is one line high, so there is something to
    // show before the first character is typed.
    const Tamo::GraphicMgr::TextCaret empty = graphics_->getTextCaret(SANS, "", 0, style, 0);
    EXPECT_EQ(std::vector<int>({empty.x, empty.y, empty.height}), std::vector<int>({0, 0, lineHeight}));
}

// Right-aligned lines move their carets with them.
TEST_F(TextStack, ACaretInARightAlignedLineMovesWithIt)
{
    Style right;
    right.align = Align::RIGHT;
    const int width = graphics_->measureText(SANS, "AV To", 0).x;
    // The line ends at the box's right edge, so its first caret stands at 200 less the width and
    // its last at 200. A hit three pixels to the left of the line, in the box's empty part, still
    // finds offset 0.
    EXPECT_EQ(graphics_->getTextCaret(SANS, "AV To", 200, right, 0).x, 200 - width);
    EXPECT_EQ(graphics_->getTextCaret(SANS, "AV To", 200, right, 5).x, 200);
    EXPECT_EQ(graphics_->getTextOffsetAt(SANS, "AV To", 200, right, 200 - width - 3, 1), 0);
}

// Spans of colour against the reference's lines, each shaped whole and each glyph coloured by
// its first byte's span: kerning across a span's edge stays, and a span crosses a wrapped
// line's end.
constexpr Color GOLD(0xFFFFC040);

struct SpanScene {
    const char* name;
    std::string boxFits;  // the wrapping width, as the reference's width of this text; none if empty
    std::string text;
    // A span has a length in bytes and no start: each begins where the one before it ends, the
    // first at byte 0.
    std::vector<Tamo::GraphicMgr::TextSpan> spans;
    std::vector<std::pair<std::string, std::size_t>> lines;  // each line's text and its first byte
};

// In the wrapped scene the first span colours bytes 0 to 4 and the gold one bytes 5 to 10, that is
// "jig ", then "qu" on the next line, and "ip" falls to the base colour. The last scene's gold
// span claims 100 bytes of a five-byte text, and has to colour what is there.
const SpanScene SPAN_SCENES[] = {
    {"AKernedPairSplitBetweenTwoColours", "", "AV To Wavy", {{1, GOLD}}, {{"AV To Wavy", 0}}},
    {"ANameInsideASentence", "", "To Wavy jig", {{3, COLOURS[1]}, {4, GOLD}}, {{"To Wavy jig", 0}}},
    {"ASpanAcrossAWrappedLinesEnd",
     "Wavy jig",
     "Wavy jig quip",
     {{5, COLOURS[1]}, {6, GOLD}},
     {{"Wavy jig", 0}, {"quip", 9}}},
    {"ASpanPastTheTextsEnd", "", "AV To", {{2, COLOURS[1]}, {100, GOLD}}, {{"AV To", 0}}},
};

void PrintTo(const SpanScene& scene, std::ostream* out) { *out << scene.name; }

class Spans : public TextStack, public testing::WithParamInterface<SpanScene> {
protected:
    // The colour of a byte of the text: its span's, or the base colour after the spans.
    static Color colorOf(std::size_t byte)
    {
        // Holds the end of the spans so far, and the first span that ends beyond the byte is the
        // one it lies in. With a single span of 1, byte 0 is below the end and gold, while byte 1
        // is not and takes the base colour.
        std::size_t end = 0;
        for (const Tamo::GraphicMgr::TextSpan& span : GetParam().spans) {
            end += static_cast<std::size_t>(span.byteCount);
            if (byte < end) {
                return span.color;
            }
        }
        return COLOURS[0];
    }
};

TEST_P(Spans, ImmediateAndHeldSpansShowTheReferencesPixels)
{
    const SpanScene& scene = GetParam();
    const text::ReferenceFont& font = reference(SANS, SANS_SIZE);
    const int box =
        scene.boxFits.empty() ? 0 : static_cast<int>(std::floor((font.advance(scene.boxFits) + 32.0) / 64.0)) + 2;
    const rig::Frame expected = drawFrame([&](GraphicMgrImpl&) {
        for (std::size_t i = 0; i < scene.lines.size(); ++i) {
            const auto& line = scene.lines[i];
            const std::size_t first = line.second;
            const int baseline = 10 + font.ascender() + static_cast<int>(i) * font.lineHeight();
            // The callback gets a byte counted from the line's start, and `first` turns it into a
            // byte of the whole text: the q of "quip" is byte 0 of its line and byte 9 of the
            // text. The line is shaped in one piece and coloured afterwards, so a colour's edge
            // leaves the kerning alone.
            font.drawRun(line.first, 5, baseline, 0, [&](std::size_t byte) { return colorOf(first + byte); });
        }
    });
    for (const bool isHeld : {false, true}) {
        const rig::Frame frame = drawFrame([&](GraphicMgrImpl& g) {
            g.holdDrawing(isHeld);
            EXPECT_EQ(g.drawSpannedTextBox(SANS, 5, 10, box, scene.text.c_str(), COLOURS[0], scene.spans.data(),
                                           static_cast<int>(scene.spans.size()), Style()),
                      static_cast<int>(scene.lines.size()));
        });
        EXPECT_EQ(differences(frame, expected), "") << (isHeld ? "held" : "immediate");
    }
}

INSTANTIATE_TEST_SUITE_P(Text, Spans, testing::ValuesIn(SPAN_SCENES),
                         [](const testing::TestParamInfo<SpanScene>& info) { return std::string(info.param.name); });

// Outlines and shadows against the reference's own strokes: the shadow under the outline under
// the glyphs, each over the whole line.
Style outlined(int width, Color outline, int shadowX = 0, int shadowY = 0, Color shadow = Color(0))
{
    // A width of 0 stands for no outline, and a shadow colour with an alpha of 0 for no shadow.
    // The test below leaves out the reference's passes by the same two conditions.
    Style style;
    style.outlineWidth = width;
    style.outlineColor = outline;
    style.shadowX = shadowX;
    style.shadowY = shadowY;
    style.shadowColor = shadow;
    return style;
}

struct DecoratedScene {
    const char* name;
    int font;
    std::string text;
    Style style;
};

const DecoratedScene DECORATED_SCENES[] = {
    {"OutlinedLatin", SANS, "AV To Wavy", outlined(2, Color(0xFF000000))},
    {"OutlinedJapanese", GOTHIC, "吾輩は猫である。", outlined(1, Color(0xFF802020))},
    {"ATranslucentWideOutline", SANS, "Wavy", outlined(5, Color(0x80000000))},
    {"AShadow", SANS, "AV To", outlined(0, Color(), 3, 2, Color(0xC0000000))},
    {"AnOutlineWithItsShadow", SANS, "AV To", outlined(2, Color(0xFF202080), -2, 4, Color(0xA0000000))},
};

void PrintTo(const DecoratedScene& scene, std::ostream* out) { *out << scene.name; }

class Decorated : public TextStack, public testing::WithParamInterface<DecoratedScene> {};

TEST_P(Decorated, ImmediateAndHeldOutlinesAndShadowsShowTheReferencesPixels)
{
    const DecoratedScene& scene = GetParam();
    const text::ReferenceFont& font = reference(scene.font, sizeOf(scene.font));
    const Style& style = scene.style;
    // The left edge of 12 and the top of 20 are repeated in the call to drawStyledTextBox below,
    // and have to change with it.
    const int left = 12;
    const int baseline = 20 + font.ascender();
    // Where there is an outline, the shadow is cast by the outlined shape and is wider than the
    // glyphs. Without one, it is the glyphs' own shape.
    const auto drawPass = [&](int dx, int dy, Color color) {
        if (style.outlineWidth > 0) {
            font.drawOutlinedRun(scene.text, left + dx, baseline + dy, style.outlineWidth, color);
        } else {
            font.drawRun(scene.text, left + dx, baseline + dy, 0, color);
        }
    };
    for (const Color color : COLOURS) {
        const rig::Frame expected = drawFrame([&](GraphicMgrImpl&) {
            // The order shows in the pixels: the second colour is translucent, so whatever lies
            // under the glyphs shines through them.
            if (style.shadowColor.getAlpha() > 0) {
                drawPass(style.shadowX, style.shadowY, style.shadowColor);
            }
            if (style.outlineWidth > 0) {
                drawPass(0, 0, style.outlineColor);
            }
            font.drawRun(scene.text, left, baseline, 0, color);
        });
        for (const bool isHeld : {false, true}) {
            const rig::Frame frame = drawFrame([&](GraphicMgrImpl& g) {
                g.holdDrawing(isHeld);
                g.drawStyledTextBox(scene.font, 12, 20, 0, scene.text.c_str(), color, style);
            });
            EXPECT_EQ(differences(frame, expected), "") << (isHeld ? "held" : "immediate");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Text, Decorated, testing::ValuesIn(DECORATED_SCENES),
                         [](const testing::TestParamInfo<DecoratedScene>& info) {
                             return std::string(info.param.name);
                         });

// A tab moves what follows it to the next stop from the line's start: the style's width, or
// four ems.
TEST_F(TextStack, ATabAdvancesToTheNextStop)
{
    const text::ReferenceFont& font = reference(SANS, SANS_SIZE);
    struct TabCase {
        const char* text;
        int tabWidth;
        const char* before;
        int stop;  // where the text after the tab starts, in pixels from the left
        const char* after;
    };
    // The stops are multiples of the tab's width counted from the line's start, not from the
    // screen's edge. "Wavy jig quip" runs past the stop at 150, so with a width of 50 the next one
    // is 200. A width of 0 asks for the default of four ems, 4 times 24, or 96 pixels.
    const TabCase cases[] = {
        {"AV\tTo", 100, "AV", 100, "To"},
        {"Wavy jig quip\tTo", 50, "Wavy jig quip", 200, "To"},
        {"AV\tTo", 0, "AV", 4 * SANS_SIZE, "To"},
    };
    for (const TabCase& c : cases) {
        const rig::Frame expected = drawFrame([&](GraphicMgrImpl&) {
            font.drawRun(c.before, 10, 10 + font.ascender(), 0, Color());
            // The stop becomes a pen by taking 64 units to the pixel: a stop of 100 is a pen of
            // 6,400, and the text starts at 110 on the screen. Nothing is drawn for the tab
            // itself.
            font.drawRun(c.after, 10, 10 + font.ascender(), c.stop * 64L, Color());
        });
        // Checks the table against the font: if the text before the tab reached the stop, the tab
        // would go on to a later one and the expected picture would be wrong.
        ASSERT_LT(std::floor((font.advance(c.before) + 32.0) / 64.0), c.stop) << c.text;
        Style style;
        style.tabWidth = c.tabWidth;
        for (const bool isHeld : {false, true}) {
            const rig::Frame frame = drawFrame([&](GraphicMgrImpl& g) {
                g.holdDrawing(isHeld);
                g.drawStyledTextBox(SANS, 10, 10, 0, c.text, Color(), style);
            });
            EXPECT_EQ(differences(frame, expected), "") << c.text << ", " << (isHeld ? "held" : "immediate");
        }
    }
}

}
