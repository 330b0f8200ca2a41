// Fonts against the recording fakes of SDL and GL, with the real FreeType, HarfBuzz,
// fontconfig and libunibreak: the refusals and their reports, the load lines, and what drawing text
// leaves in GL.
#include "MadeFonts.h"
#include "TestFonts.h"

#include "graphics/SeamFixture.h"
#include "rig/Environment.h"
#include "rig/Fifo.h"
#include "rig/Files.h"
#include "rig/PeakMemory.h"
#include "rig/Reports.h"

#include <GL/gl.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using fake::call;
using graphics::GraphicSeam;
using graphics::rectangle;
using Tamo::GraphicMgrImpl;

// The size as "(x, y)", for comparisons that show both.
std::string sizeOf(Tamo::Vector2i size) { return "(" + std::to_string(size.x) + ", " + std::to_string(size.y) + ")"; }

// This path goes to the report checks along with the captured stderr, so every report expected
// below is looked for as one from this source file.
const char* const FILE_ = "Impl/GraphicMgrImpl.cpp";
// Each expected report spells out the checked condition as code, then its Japanese message in
// quotes, then English in parentheses. The comparisons take in the whole text, so renaming a
// variable in such a condition means changing it here too.
const std::string BUILT_IN_REPORT =
    "id != BUILT_IN_FONT_ID_ && \"フォントID 0 は組み込みフォントです。\" (font 0 is the built-in font)";
const std::string SIZE_REPORT = "pixelHeight >= FONT_PIXEL_HEIGHT_MIN_ && pixelHeight <= FONT_PIXEL_HEIGHT_MAX_ && "
                                "\"文字の大きさは 4 から 512 ピクセルです。\" (pixelHeight is outside 4 to 512)";
const std::string DUPLICATE_REPORT = "isFree && \"指定されたIDは登録済みです。\" (id is already registered)";
const std::string UNREGISTERED_REPORT =
    "i != fonts_.end() && \"指定されたIDは登録されていません。\" (id is not registered)";

class FontSeam : public GraphicSeam {
protected:
    void SetUp() override
    {
        GraphicSeam::SetUp();
        open(false, 320, 240);
    }

    // The capture lives until the result has been computed, so whatever the load writes to stderr
    // is swallowed. Tests that check the output call loadFont themselves under a capture of their
    // own.
    bool loadQuietly(int id, const std::string& file, int pixelHeight)
    {
        const rig::StderrCapture capture;
        return graphics_->loadFont(id, file.c_str(), pixelHeight);
    }

    std::vector<std::string> verticesDrawn(int id, const char* utf8)
    {
        const int start = logSize();
        graphics_->drawText(id, 10, 10, utf8, Tamo::Color());
        return callsSince(start, "glVertex2f(");
    }
};

TEST_F(FontSeam, AFontFileLoadsWithoutAWordAndDraws)
{
    const rig::StderrCapture capture;
    EXPECT_TRUE(graphics_->loadFont(1, text::latinFont().c_str(), 24));
    EXPECT_EQ(capture.text(), "");
    EXPECT_GT(graphics_->measureText(1, "AV", 0).x, 0);
    // The newline makes two lines, and the measured height counts whole lines rather than ink,
    // hence exactly twice the height of one line.
    EXPECT_EQ(graphics_->measureText(1, "A\nV", 0).y, 2 * graphics_->measureText(1, "A", 0).y);
}

// The limits are inclusive: 3 and 513 lie just outside and are refused, while 4 and 512 load at
// the end. The font 0 case has a valid height, so that only its id can be the reason.
TEST_F(FontSeam, RefusalsAreReportedReturnFalseAndLeaveTheIdFree)
{
    const struct {
        const char* name;
        int id;
        int pixelHeight;
        std::string report;
    } cases[] = {
        {"font 0", 0, 16, BUILT_IN_REPORT},  {"height 0", 2, 0, SIZE_REPORT},
        {"height -1", 2, -1, SIZE_REPORT},   {"height 3", 2, 3, SIZE_REPORT},
        {"height 513", 2, 513, SIZE_REPORT}, {"height 100000", 2, 100000, SIZE_REPORT},
    };
    for (const auto& c : cases) {
        // A new capture for each case keeps the earlier reports out of the check for exactly one.
        const rig::StderrCapture capture;
        EXPECT_FALSE(graphics_->loadFont(c.id, text::latinFont().c_str(), c.pixelHeight)) << c.name;
        EXPECT_TRUE(rig::isOneReport(capture.text(), FILE_, c.report)) << c.name;
    }
    // Id 2 was refused five times above; that it loads now shows that no refusal registered it.
    EXPECT_TRUE(loadQuietly(2, text::latinFont(), 4));
    EXPECT_TRUE(loadQuietly(3, text::latinFont(), 512));
}

// The second load differs from the first in its height alone, 48 against 16, so a replaced font
// would show in the measured size.
TEST_F(FontSeam, ADuplicateIdIsReportedReturnsFalseAndKeepsTheFirstFont)
{
    ASSERT_TRUE(loadQuietly(1, text::latinFont(), 16));
    const std::string first = sizeOf(graphics_->measureText(1, "AV", 0));
    const rig::StderrCapture capture;
    EXPECT_FALSE(graphics_->loadFont(1, text::latinFont().c_str(), 48));
    EXPECT_TRUE(rig::isOneReport(capture.text(), FILE_, DUPLICATE_REPORT));
    EXPECT_EQ(sizeOf(graphics_->measureText(1, "AV", 0)), first);
}

TEST_F(FontSeam, AnUnknownFontIsReportedByEveryOperationAndDrawsNothing)
{
    const rig::StderrCapture capture;
    // The log already holds the calls of the set-up; remembering its length limits callsSince to
    // those made from here on.
    const int start = logSize();
    graphics_->drawText(7, 0, 0, "A", Tamo::Color());
    EXPECT_EQ(graphics_->drawTextBox(7, 0, 0, 100, "A", Tamo::Color()), 0);
    EXPECT_EQ(sizeOf(graphics_->measureText(7, "A", 0)), "(0, 0)");
    graphics_->releaseFont(7);
    // One report each from drawText, drawTextBox, measureText and releaseFont, in a single
    // capture: an operation that reported twice or not at all would change the count of four.
    EXPECT_EQ(rig::reportsIn(capture.text(), FILE_), std::vector<std::string>(4, UNREGISTERED_REPORT));
    EXPECT_EQ(callsSince(start, "glBegin("), std::vector<std::string>{});
}

// A line height that would put lines on one another, or spread them past any screen, or that
// is not a number.
TEST_F(FontSeam, AStyledBoxWithALineHeightOutOfRangeIsReportedAndDrawsNothing)
{
    const std::string report =
        "isLineHeightInRange && \"行の高さが不正です。\" (the line height is not from 0.25 to 8)";
    for (const float lineHeight : {0.2f, 8.5f, std::nanf("")}) {
        Tamo::GraphicMgr::TextBoxStyle style;
        style.lineHeight = lineHeight;
        const rig::StderrCapture capture;
        const int start = logSize();
        EXPECT_EQ(graphics_->drawStyledTextBox(0, 0, 0, 100, "A", Tamo::Color(), style), 0);
        EXPECT_EQ(sizeOf(graphics_->measureStyledTextBox(0, "A", 100, style)), "(0, 0)");
        EXPECT_EQ(rig::reportsIn(capture.text(), FILE_), std::vector<std::string>(2, report)) << lineHeight;
        EXPECT_EQ(callsSince(start, "glBegin("), std::vector<std::string>{});
    }
}

// Hebrew, Arabic and the controls of direction are laid out left to right, which the run says
// once, whatever texts follow.
TEST_F(FontSeam, RightToLeftTextIsToldOfOnceAsDrawnLeftToRight)
{
    ASSERT_TRUE(loadQuietly(1, text::latinFont(), 16));
    const rig::StderrCapture capture;
    graphics_->drawText(1, 0, 0, "AV", Tamo::Color());
    graphics_->drawText(1, 0, 0, "A \xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D", Tamo::Color());  // Hebrew
    graphics_->drawText(1, 0, 0, "\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85", Tamo::Color());    // Arabic
    graphics_->drawText(1, 0, 0,
                        "\xE2\x80\xAE"
                        "AV",
                        Tamo::Color());  // U+202E
    EXPECT_EQ(capture.text(),
              "Tamo: right-to-left text (U+05E9) is drawn left to right, in its stored order: Tamo "
              "lays out no Hebrew, Arabic or other right-to-left script\n");
}

TEST_F(FontSeam, AnOutlineWidthOutOfRangeIsReportedAndDrawsNothing)
{
    const std::string report = "isOutlineInRange && \"縁取りの幅が不正です。\" (the outline width is not from 0 to 16)";
    for (const int width : {-1, 17}) {
        Tamo::GraphicMgr::TextBoxStyle style;
        style.outlineWidth = width;
        const rig::StderrCapture capture;
        const int start = logSize();
        EXPECT_EQ(graphics_->drawStyledTextBox(0, 0, 0, 100, "A", Tamo::Color(), style), 0);
        EXPECT_EQ(rig::reportsIn(capture.text(), FILE_), std::vector<std::string>(1, report)) << width;
        EXPECT_EQ(callsSince(start, "glBegin("), std::vector<std::string>{});
    }
}

// Spans that count backwards, a count below zero, or spans announced and not given.
TEST_F(FontSeam, SpansThatCannotBeWalkedAreReportedAndDrawNothing)
{
    const std::string report =
        "areSpansValid && \"文字列の範囲が不正です。\" (a span count or byte count is negative, or the spans are null)";
    const Tamo::GraphicMgr::TextSpan backwards[] = {{2, Tamo::Color()}, {-1, Tamo::Color()}};
    const rig::StderrCapture capture;
    const int start = logSize();
    const Tamo::GraphicMgr::TextBoxStyle style;
    EXPECT_EQ(graphics_->drawSpannedTextBox(0, 0, 0, 0, "AV", Tamo::Color(), backwards, 2, style), 0);
    EXPECT_EQ(graphics_->drawSpannedTextBox(0, 0, 0, 0, "AV", Tamo::Color(), backwards, -1, style), 0);
    EXPECT_EQ(graphics_->drawSpannedTextBox(0, 0, 0, 0, "AV", Tamo::Color(), nullptr, 1, style), 0);
    EXPECT_EQ(rig::reportsIn(capture.text(), FILE_), std::vector<std::string>(3, report));
    EXPECT_EQ(callsSince(start, "glBegin("), std::vector<std::string>{});
}

TEST_F(FontSeam, TheBuiltInFontCannotBeReleased)
{
    const rig::StderrCapture capture;
    graphics_->releaseFont(0);
    EXPECT_TRUE(rig::isOneReport(capture.text(), FILE_, BUILT_IN_REPORT));
    // Measuring after the refused release shows that font 0 still works: three characters of 8
    // pixels make 24, on one line of 16.
    EXPECT_EQ(sizeOf(graphics_->measureText(0, "abc", 0)), "(24, 16)");
}

TEST_F(FontSeam, AReleasedIdIsFreeAgain)
{
    ASSERT_TRUE(loadQuietly(1, text::latinFont(), 16));
    // Drawing before the release means that id 1 has already been used for glyphs when another
    // font takes it over.
    graphics_->drawText(1, 0, 0, "AV", Tamo::Color());
    graphics_->releaseFont(1);
    EXPECT_TRUE(loadQuietly(1, text::japaneseFont(), 16));
    // Two kana, each as wide as the 16 pixel em, make 32.
    EXPECT_EQ(graphics_->measureText(1, "あい", 0).x, 32);
}

// One unusable font file. `make` is a plain function pointer, so the lambdas in the table can
// capture nothing; it returns void, which ASSERT_EQ needs of the function it stands in. `reason`
// is only the end of the load line, without the newline.
struct BadFile {
    const char* name;
    void (*make)(const char* file);
    const char* reason;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BadFile; without it a failing case would be shown as raw bytes.
void PrintTo(const BadFile& c, std::ostream* out) { *out << c.name; }

// Writes the first `size` bytes of the Latin font. The 600 used below are enough for FreeType to
// take the file for a font and fail only at a missing table, unlike the text file, which it
// rejects outright.
void copyStart(const char* file, std::size_t size)
{
    const std::string font = rig::readFile(text::latinFont());
    rig::writeFile(file, font.substr(0, size));
}

const BadFile BAD_FILES[] = {
    {"NotAFont", [](const char* file) { rig::writeFile(file, "hello, world\n"); },
     "not a font that FreeType reads (invalid stream operation)"},
    {"Truncated", [](const char* file) { copyStart(file, 600); },
     "not a font that FreeType reads (locations (loca) table missing)"},
    {"Empty", [](const char* file) { rig::writeFile(file, ""); }, "the file is empty"},
    // Sparse: the size is refused before a byte is read.
    {"OneGigabyte", [](const char* file) { ASSERT_EQ(truncate((rig::writeFile(file, ""), file), 1L << 30), 0); },
     "larger than the 64 MiB a font may have"},
    {"ADirectory", [](const char* file) { ASSERT_EQ(mkdir(file, 0700), 0); }, "it is a directory"},
};

class FontLoadLine : public FontSeam, public testing::WithParamInterface<BadFile> {
protected:
    void SetUp() override
    {
        FontSeam::SetUp();
        // The base must be set up first, but the file only has to exist before the test body loads
        // it. If an assertion in `make` fails, googletest skips the body.
        GetParam().make(FILE_NAME_);
    }

    static constexpr const char* FILE_NAME_ = "bad.ttf";
};

TEST_P(FontLoadLine, NamesTheFileTheDirectoryAndTheReasonOnOneLineAndLeavesTheIdFree)
{
    const rig::StderrCapture capture;
    EXPECT_FALSE(graphics_->loadFont(1, FILE_NAME_, 16));
    // The whole capture is compared, not searched, so a second line or stray output from a library
    // fails the test as well.
    EXPECT_EQ(capture.text(), rig::loadLineHead("font", FILE_NAME_) + GetParam().reason + "\n");
    EXPECT_TRUE(loadQuietly(1, text::latinFont(), 16));
}

TEST_P(FontLoadLine, IsSilencedByTamoQuiet)
{
    // The variable silences the line only: the load below must still return false.
    const rig::ScopedVariable quiet("TAMO_QUIET", "1");
    const rig::StderrCapture capture;
    EXPECT_FALSE(graphics_->loadFont(1, FILE_NAME_, 16));
    EXPECT_EQ(capture.text(), "");
}

// googletest allows only letters, digits and underscores in these names, so a name in BAD_FILES
// cannot contain spaces.
INSTANTIATE_TEST_SUITE_P(Text, FontLoadLine, testing::ValuesIn(BAD_FILES),
                         [](const testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

// Opened as anything else would wait for a writer for ever, and a quit would not end it.
TEST_F(FontSeam, AFifoIsRefusedAtOnceAsNoRegularFile)
{
    const rig::TemporaryDirectory directory;
    const std::string fifo = directory.path("fifo.ttf");
    const rig::StderrCapture capture;
    bool isLoaded = true;
    EXPECT_TRUE(rig::returnsWithoutAWriter(fifo, [&] { isLoaded = graphics_->loadFont(1, fifo.c_str(), 24); }));
    EXPECT_FALSE(isLoaded);
    EXPECT_EQ(capture.text(), rig::loadLineHead("font", fifo) + "it is not a regular file\n");
}

// Beyond the 255 bytes of a file name, the system says the name is too long rather than
// that there is no such file.
TEST_F(FontSeam, APatternLongerThanAFileNameMayBeLoadsAsAPattern)
{
    std::string pattern = "Tamo Test Sans:slant=0";
    while (pattern.size() <= 255) {
        pattern += ":antialias=true:hinting=true:autohint=false:embeddedbitmap=false";
    }
    const rig::StderrCapture capture;
    EXPECT_TRUE(graphics_->loadFont(1, pattern.c_str(), 16));
    EXPECT_EQ(capture.text(), "");
}

TEST_F(FontSeam, ALongNameThatIsNoPatternSaysWhyItIsNoFile)
{
    const std::string name = std::string(300, 'x') + ":weight=heavier";
    const rig::StderrCapture capture;
    EXPECT_FALSE(graphics_->loadFont(1, name.c_str(), 16));
    EXPECT_EQ(capture.text(),
              rig::loadLineHead("font", name)
                  + "no such file (File name too long), and not a font pattern that fontconfig reads\n");
}

// Bitmap fonts whose "A" has a size but no pixels: FreeType hands over its bitmap without a
// buffer. The glyph draws nothing, quietly, frame after frame, and keeps its advance.
class GlyphWithoutPixels : public FontSeam, public testing::WithParamInterface<const char*> {};

TEST_P(GlyphWithoutPixels, DrawsNothingQuietlyAndKeepsItsAdvance)
{
    ASSERT_TRUE(loadQuietly(1, text::hostileFont(GetParam()), 8));
    const rig::StderrCapture capture;
    const int start = logSize();
    for (int frame = 0; frame < 3; ++frame) {
        graphics_->drawText(1, 0, 0, "A", Tamo::Color());
    }
    EXPECT_EQ(callsSince(start, "glBegin("), std::vector<std::string>{});
    EXPECT_EQ(graphics_->measureText(1, "AA", 0).x, 8);
    EXPECT_EQ(capture.text(), "");
}

INSTANTIATE_TEST_SUITE_P(Text, GlyphWithoutPixels, testing::Values("null-bitmap.bdf", "no-bitmap.bdf"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             const std::string file = info.param;
                             return file.substr(0, file.find('-')) + "Bitmap";
                         });

// One square glyph of a font of 1,000 units to the em, at 512 pixels: 15,360 pixels across
// at 30,000 units, 236 MB of coverage that no page of 1,024 pixels could hold.
class LargeGlyph : public FontSeam {
protected:
    void loadSquare(int side)
    {
        const std::string file = directory_.path("square.ttf");
        rig::writeFile(file, text::squareTrueType(1000, side));
        ASSERT_TRUE(loadQuietly(1, file, 512));
    }

    int quadsOfA()
    {
        const int start = logSize();
        graphics_->drawText(1, 0, 0, "A", Tamo::Color());
        return static_cast<int>(callsSince(start, "glBegin(").size());
    }

    rig::TemporaryDirectory directory_;
};

TEST_F(LargeGlyph, IsRefusedBeforeItIsRenderedAndKeepsItsAdvance)
{
    loadSquare(30000);
    const long long growth = rig::peakMemoryGrowth([this] { quadsOfA(); });
    ASSERT_GE(growth, 0) << "not measured";
    EXPECT_LT(growth, (rig::IS_SANITIZED ? 48 : 8) * rig::MIB);
    EXPECT_EQ(quadsOfA(), 0);
    EXPECT_EQ(graphics_->measureText(1, "A", 0).x, 15360);
}

TEST_F(LargeGlyph, AsLargeAsAPageIsDrawn)
{
    loadSquare(1000 * Tamo::GlyphAtlas::PAGE_SIDE / 512);
    EXPECT_EQ(quadsOfA(), 1);
}

// The tests' fontconfig knows the two committed fonts alone.
TEST_F(FontSeam, APatternLoadsFontconfigsMatchAndSaysWhichFileWhenItIsAnotherFamily)
{
    {
        const rig::StderrCapture capture;
        EXPECT_TRUE(graphics_->loadFont(1, "Tamo Test Gothic", 16));
        EXPECT_TRUE(graphics_->loadFont(2, "sans-serif", 16));
        EXPECT_EQ(capture.text(), "");
    }
    const rig::StderrCapture capture;
    EXPECT_TRUE(graphics_->loadFont(3, "No Such Family:bold", 16));
    EXPECT_EQ(capture.text().rfind("Tamo: font \"No Such Family:bold\" is not installed; using Tamo Test ", 0), 0u)
        << capture.text();
    EXPECT_NE(capture.text().find("/examples/text/"), std::string::npos);
}

// tamo-pack's list of the fonts a game read: a file by the name the game gave, a pattern's
// match and a fallback by fontconfig's path, each as its bytes are read.
TEST_F(FontSeam, EveryFontFileReadIsAppendedToTheListOfTamoFontFiles)
{
    const rig::TemporaryDirectory directory;
    const std::string list = directory.path("fonts.txt");
    const rig::ScopedVariable fontFiles("TAMO_FONT_FILES", list);
    ASSERT_TRUE(loadQuietly(1, text::latinFont(), 16));
    ASSERT_TRUE(loadQuietly(2, "Tamo Test Gothic", 16));
    graphics_->drawText(1, 0, 0, "Aあ", Tamo::Color());
    const std::string listed = rig::readFile(list);
    EXPECT_EQ(listed.rfind(text::latinFont() + "\n", 0), 0u) << listed;
    const std::string gothic = "/examples/text/DialogueGothic.ttf\n";
    std::size_t found = 0;
    for (std::size_t at = listed.find(gothic); at != std::string::npos; at = listed.find(gothic, at + 1)) {
        ++found;
    }
    EXPECT_EQ(found, 2u) << "the pattern's match and the fallback: " << listed;
}

// Every size a font may have, loaded, drawn with characters of the fallback font and released:
// the fallback face goes with the last font of its size, and its file's bytes with the last
// face that held them. The built-in font's fallback at its own size stays, sharing the bytes.
TEST_F(FontSeam, ReleasingTheLastFontOfASizeFreesItsFallbackAndItsFile)
{
    const Tamo::FontLibrary& library = graphics_->getFontLibrary();
    graphics_->drawText(0, 0, 0, "あ", Tamo::Color());
    ASSERT_EQ(library.getFallbackFaceCount(), 1u);
    ASSERT_EQ(library.getFileCount(), 1u);
    for (int pixelHeight = 4; pixelHeight <= 512; ++pixelHeight) {
        ASSERT_TRUE(loadQuietly(1, text::latinFont(), pixelHeight));
        graphics_->drawText(1, 0, 0, "Cycle あ漢 Ω", Tamo::Color());
        ASSERT_EQ(library.getFileCount(), 2u) << pixelHeight;
        graphics_->releaseFont(1);
        ASSERT_EQ(library.getFallbackFaceCount(), 1u) << pixelHeight;
        ASSERT_EQ(library.getFileCount(), 1u) << pixelHeight;
    }
}

TEST_F(FontSeam, AFallbackFreedAndFoundAgainDrawsTheSameGlyphs)
{
    ASSERT_TRUE(loadQuietly(1, text::latinFont(), 40));
    const std::vector<std::string> first = verticesDrawn(1, "Aあ");
    graphics_->releaseFont(1);
    ASSERT_TRUE(loadQuietly(1, text::latinFont(), 40));
    EXPECT_EQ(verticesDrawn(1, "Aあ"), first);
}

// The atlas forgets a freed fallback's glyphs with it: a face loaded later draws its own, even
// where it takes the freed face's place in memory.
TEST_F(FontSeam, AFaceLoadedAfterAFallbackWasFreedDrawsItsOwnGlyphs)
{
    ASSERT_TRUE(loadQuietly(1, text::japaneseFont(), 20));
    const std::vector<std::string> reference = verticesDrawn(1, "あ");
    graphics_->releaseFont(1);
    for (int round = 0; round < 4; ++round) {
        ASSERT_TRUE(loadQuietly(1, text::latinFont(), 40));
        verticesDrawn(1, "あ");
        graphics_->releaseFont(1);
        ASSERT_TRUE(loadQuietly(1, text::japaneseFont(), 20));
        EXPECT_EQ(verticesDrawn(1, "あ"), reference) << round;
        graphics_->releaseFont(1);
    }
}

// Forty sizes of a font file of 8 MiB (a real font with zeros after it) hold its bytes once.
TEST_F(FontSeam, FacesOfOneFileAtManySizesShareItsBytes)
{
    const rig::TemporaryDirectory directory;
    const std::string padded = directory.path("padded.ttf");
    rig::writeFile(padded, rig::readFile(text::latinFont()) + std::string(8 * rig::MIB, '\0'));
    const long long growth = rig::peakMemoryGrowth([&] {
        for (int id = 1; id <= 40; ++id) {
            ASSERT_TRUE(loadQuietly(id, padded, 10 + id));
        }
    });
    EXPECT_GE(growth, 0);
    EXPECT_LT(growth, 24 * rig::MIB);
}

// GL's state after text is drawString's, but with no texture bound; held, text is gathered
// and drawn at the release.
TEST_F(FontSeam, DrawnTextLeavesNoTextureBoundAndHeldTextWaitsForTheRelease)
{
    ASSERT_TRUE(loadQuietly(1, text::latinFont(), 16));
    // A texture is made current first, so that finding none afterwards is the work of drawText and
    // not just the initial state.
    graphics_->setTexture(GraphicMgrImpl::FONT_TEXTURE_ID_);
    int start = logSize();
    graphics_->drawText(1, 0.5f, 0.25f, "AV", Tamo::Color());
    // Drawn at once, the two letters take one glBegin each.
    EXPECT_EQ(callsSince(start, "glBegin(").size(), 2u);
    EXPECT_EQ(callsSince(start, "glBindTexture(").back(), call("glBindTexture", GL_TEXTURE_2D, 0));
    start = logSize();
    graphics_->drawPolygon(rectangle(0, 0, 4, 4));
    // With no bind at all, the polygon shows that the manager itself counts no texture as current:
    // it does not bring back the one set before the text.
    EXPECT_EQ(callsSince(start, "glBindTexture("), std::vector<std::string>{}) << "no texture is current";

    graphics_->holdDrawing(true);
    start = logSize();
    graphics_->drawText(1, 0, 0, "AV", Tamo::Color());
    EXPECT_EQ(callsSince(start, "glBegin("), std::vector<std::string>{});
    EXPECT_EQ(callsSince(start, "glDrawArrays("), std::vector<std::string>{});
    graphics_->holdDrawing(false);
    // `start` still marks the moment before the held text, so both letters together came to a
    // single glDrawArrays, made by the release.
    EXPECT_EQ(callsSince(start, "glDrawArrays(").size(), 1u);
    EXPECT_EQ(callsSince(start, "glBindTexture(").back(), call("glBindTexture", GL_TEXTURE_2D, 0));
}

// None may crash, hang or keep memory: null, malformed, one line of 10,000 characters with
// no break opportunity wrapped at 1 pixel, and 1 MB in one call.
TEST_F(FontSeam, HostileTextIsDrawnWithinBounds)
{
    ASSERT_TRUE(loadQuietly(1, text::japaneseFont(), 16));
    graphics_->drawText(1, 0, 0, nullptr, Tamo::Color());
    EXPECT_EQ(graphics_->drawTextBox(1, 0, 0, 10, nullptr, Tamo::Color()), 0);
    EXPECT_EQ(sizeOf(graphics_->measureText(1, nullptr, 0)), "(0, 0)");
    // In order: an overlong slash, a surrogate, a code point past U+10FFFF, and a three-byte
    // sequence missing its last byte.
    graphics_->drawText(1, 0, 0, "\xC0\xAF\xED\xA0\x80\xF4\x90\x80\x80\xE3\x81", Tamo::Color());
    const std::string unbreakable(10000, 'x');
    // Where no break is allowed and the width is too small, the line is cut between characters; at
    // 1 pixel every x gets a line of its own, so 10,000 of them.
    EXPECT_EQ(graphics_->drawTextBox(1, 0, 0, 1, unbreakable.c_str(), Tamo::Color()), 10000);
    std::string megabyte;
    // Whole pieces are added until 1 << 20 bytes are reached, so the text may run over by less
    // than one piece. Each piece mixes both scripts, a malformed byte and a newline.
    while (megabyte.size() < (1u << 20)) {
        megabyte += "吾輩は猫である。Hello, world! \xFF\n";
    }
    graphics_->holdDrawing(true);
    EXPECT_GT(graphics_->drawTextBox(1, 0, 0, 100, megabyte.c_str(), Tamo::Color()), 0);
    graphics_->holdDrawing(false);
    // Holding a megabyte of text must not make the atlas grow past its fixed number of pages.
    EXPECT_LE(graphics_->getGlyphPageCount(), Tamo::GlyphAtlas::PAGE_COUNT_MAX);
}

}
