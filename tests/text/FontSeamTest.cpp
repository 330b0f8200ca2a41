// Fonts against the recording fakes of SDL and GL, with the real FreeType, HarfBuzz,
// fontconfig and ICU: the refusals and their reports, the load lines, and what drawing text
// leaves in GL.
#include "TestFonts.h"

#include "graphics/SeamFixture.h"
#include "rig/Environment.h"
#include "rig/Files.h"
#include "rig/Reports.h"

#include <GL/gl.h>

#include <fstream>
#include <string>
#include <unistd.h>

namespace {

using fake::call;
using graphics::GraphicSeam;
using graphics::rectangle;
using Tamo::GraphicMgrImpl;

// The size as "(x, y)", for comparisons that show both.
std::string sizeOf(Tamo::Vector2i size) { return "(" + std::to_string(size.x) + ", " + std::to_string(size.y) + ")"; }

const char* const FILE_ = "Impl/GraphicMgrImpl.cpp";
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

    bool loadQuietly(int id, const std::string& file, int pixelHeight)
    {
        const rig::StderrCapture capture;
        return graphics_->loadFont(id, file.c_str(), pixelHeight);
    }
};

TEST_F(FontSeam, AFontFileLoadsWithoutAWordAndDraws)
{
    const rig::StderrCapture capture;
    EXPECT_TRUE(graphics_->loadFont(1, text::latinFont().c_str(), 24));
    EXPECT_EQ(capture.text(), "");
    EXPECT_GT(graphics_->measureText(1, "AV", 0).x, 0);
    EXPECT_EQ(graphics_->measureText(1, "A\nV", 0).y, 2 * graphics_->measureText(1, "A", 0).y);
}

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
        const rig::StderrCapture capture;
        EXPECT_FALSE(graphics_->loadFont(c.id, text::latinFont().c_str(), c.pixelHeight)) << c.name;
        EXPECT_TRUE(rig::isOneReport(capture.text(), FILE_, c.report)) << c.name;
    }
    EXPECT_TRUE(loadQuietly(2, text::latinFont(), 4));
    EXPECT_TRUE(loadQuietly(3, text::latinFont(), 512));
}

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
    const int start = logSize();
    graphics_->drawText(7, 0, 0, "A", Tamo::Color());
    EXPECT_EQ(graphics_->drawTextBox(7, 0, 0, 100, "A", Tamo::Color()), 0);
    EXPECT_EQ(sizeOf(graphics_->measureText(7, "A", 0)), "(0, 0)");
    graphics_->releaseFont(7);
    EXPECT_EQ(rig::reportsIn(capture.text(), FILE_), std::vector<std::string>(4, UNREGISTERED_REPORT));
    EXPECT_EQ(callsSince(start, "glBegin("), std::vector<std::string>{});
}

TEST_F(FontSeam, TheBuiltInFontCannotBeReleased)
{
    const rig::StderrCapture capture;
    graphics_->releaseFont(0);
    EXPECT_TRUE(rig::isOneReport(capture.text(), FILE_, BUILT_IN_REPORT));
    EXPECT_EQ(sizeOf(graphics_->measureText(0, "abc", 0)), "(24, 16)");
}

TEST_F(FontSeam, AReleasedIdIsFreeAgain)
{
    ASSERT_TRUE(loadQuietly(1, text::latinFont(), 16));
    graphics_->drawText(1, 0, 0, "AV", Tamo::Color());
    graphics_->releaseFont(1);
    EXPECT_TRUE(loadQuietly(1, text::japaneseFont(), 16));
    EXPECT_EQ(graphics_->measureText(1, "あい", 0).x, 32);
}

struct BadFile {
    const char* name;
    void (*make)(const char* file);
    const char* reason;
};

void PrintTo(const BadFile& c, std::ostream* out) { *out << c.name; }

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
};

class FontLoadLine : public FontSeam, public testing::WithParamInterface<BadFile> {
protected:
    void SetUp() override
    {
        FontSeam::SetUp();
        GetParam().make(FILE_NAME_);
    }

    static constexpr const char* FILE_NAME_ = "bad.ttf";
};

TEST_P(FontLoadLine, NamesTheFileTheDirectoryAndTheReasonOnOneLineAndLeavesTheIdFree)
{
    const rig::StderrCapture capture;
    EXPECT_FALSE(graphics_->loadFont(1, FILE_NAME_, 16));
    EXPECT_EQ(capture.text(), rig::loadLineHead("font", FILE_NAME_) + GetParam().reason + "\n");
    EXPECT_TRUE(loadQuietly(1, text::latinFont(), 16));
}

TEST_P(FontLoadLine, IsSilencedByTamoQuiet)
{
    const rig::ScopedVariable quiet("TAMO_QUIET", "1");
    const rig::StderrCapture capture;
    EXPECT_FALSE(graphics_->loadFont(1, FILE_NAME_, 16));
    EXPECT_EQ(capture.text(), "");
}

INSTANTIATE_TEST_SUITE_P(Text, FontLoadLine, testing::ValuesIn(BAD_FILES),
                         [](const testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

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

// GL's state after text is drawString's, but with no texture bound; held, text is gathered
// and drawn at the release.
TEST_F(FontSeam, DrawnTextLeavesNoTextureBoundAndHeldTextWaitsForTheRelease)
{
    ASSERT_TRUE(loadQuietly(1, text::latinFont(), 16));
    graphics_->setTexture(GraphicMgrImpl::FONT_TEXTURE_ID_);
    int start = logSize();
    graphics_->drawText(1, 0.5f, 0.25f, "AV", Tamo::Color());
    EXPECT_EQ(callsSince(start, "glBegin(").size(), 2u);
    EXPECT_EQ(callsSince(start, "glBindTexture(").back(), call("glBindTexture", GL_TEXTURE_2D, 0));
    start = logSize();
    graphics_->drawPolygon(rectangle(0, 0, 4, 4));
    EXPECT_EQ(callsSince(start, "glBindTexture("), std::vector<std::string>{}) << "no texture is current";

    graphics_->holdDrawing(true);
    start = logSize();
    graphics_->drawText(1, 0, 0, "AV", Tamo::Color());
    EXPECT_EQ(callsSince(start, "glBegin("), std::vector<std::string>{});
    EXPECT_EQ(callsSince(start, "glDrawArrays("), std::vector<std::string>{});
    graphics_->holdDrawing(false);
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
    graphics_->drawText(1, 0, 0, "\xC0\xAF\xED\xA0\x80\xF4\x90\x80\x80\xE3\x81", Tamo::Color());
    const std::string unbreakable(10000, 'x');
    EXPECT_EQ(graphics_->drawTextBox(1, 0, 0, 1, unbreakable.c_str(), Tamo::Color()), 10000);
    std::string megabyte;
    while (megabyte.size() < (1u << 20)) {
        megabyte += "吾輩は猫である。Hello, world! \xFF\n";
    }
    graphics_->holdDrawing(true);
    EXPECT_GT(graphics_->drawTextBox(1, 0, 0, 100, megabyte.c_str(), Tamo::Color()), 0);
    graphics_->holdDrawing(false);
    EXPECT_LE(graphics_->getGlyphPageCount(), Tamo::GlyphAtlas::PAGE_COUNT_MAX);
}

}
