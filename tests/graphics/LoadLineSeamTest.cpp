// The line on standard error for a texture that does not load, and for the font taken from
// the library when a font file is there but cannot be loaded, against the recording fakes.
#include "SeamFixture.h"

#include "rig/Environment.h"
#include "rig/Files.h"
#include "rig/Reports.h"

#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace {

using graphics::GraphicSeam;
using Tamo::GraphicMgrImpl;

struct Cause {
    const char* name;
    void (*make)(const char* file);
    const char* reason;
};

void PrintTo(const Cause& c, std::ostream* out) { *out << c.name; }

const Cause CAUSES[] = {
    {"Missing", [](const char*) {}, "No such file or directory"},
    {"NotAPng", [](const char* file) { std::ofstream(file) << "hello\n"; }, "libpng: Not a PNG file"},
    {"Truncated", [](const char* file) { fake::writePngFile(file, 16, 16, true); }, "libpng: Read Error"},
    {"TooLarge", [](const char* file) { fake::writePngFile(file, 100000, 100000); },
     "too large: 100000 x 100000 pixels, beyond 16384 pixels a side or 64 MiB decoded"},
};

class TextureLoadLine : public GraphicSeam, public testing::WithParamInterface<Cause> {
protected:
    void SetUp() override
    {
        GraphicSeam::SetUp();
        GetParam().make(FILE_);
        open(false, 640, 480);
    }

    static constexpr const char* FILE_ = "bad.png";
};

TEST_P(TextureLoadLine, NamesTheFileTheDirectoryAndTheReasonOnOneLine)
{
    const rig::StderrCapture capture;
    EXPECT_FALSE(graphics_->loadTexture(1, FILE_));
    EXPECT_EQ(capture.text(), rig::loadLineHead("texture", "bad.png") + GetParam().reason + "\n");
}

TEST_P(TextureLoadLine, IsSilencedByTamoQuiet)
{
    const rig::ScopedVariable quiet("TAMO_QUIET", "1");
    const rig::StderrCapture capture;
    EXPECT_FALSE(graphics_->loadTexture(1, FILE_));
    EXPECT_EQ(capture.text(), "");
}

// The file turns bad after its texture loaded, and a new context lost the texture at F11.
class TextureReloadLine : public TextureLoadLine {
protected:
    void loseTheTextureOfASpoiltFile()
    {
        fake::writePngFile(FILE_, 16, 12);
        ASSERT_TRUE(graphics_->loadTexture(1, FILE_));
        unlink(FILE_);
        GetParam().make(FILE_);
        fake::gl().recreateContext();
    }
};

TEST_P(TextureReloadLine, NamesTheFileAndTheReasonOnOneLineAndTheSizeStays)
{
    ASSERT_NO_FATAL_FAILURE(loseTheTextureOfASpoiltFile());
    const rig::StderrCapture capture;
    graphics_->toggleFullScreen();
    EXPECT_EQ(capture.text(),
              rig::loadLineHead("texture", "bad.png") + GetParam().reason
                  + " (its texture was lost at the change of display mode; it keeps its size, 16 x 12,"
                    " and is drawn without its image)\n");
    EXPECT_EQ(graphics_->getTextureWidth(1), 16);
    EXPECT_EQ(graphics_->getTextureHeight(1), 12);
}

TEST_P(TextureReloadLine, IsSilencedByTamoQuiet)
{
    ASSERT_NO_FATAL_FAILURE(loseTheTextureOfASpoiltFile());
    const rig::ScopedVariable quiet("TAMO_QUIET", "1");
    const rig::StderrCapture capture;
    graphics_->toggleFullScreen();
    EXPECT_EQ(capture.text(), "");
}

INSTANTIATE_TEST_SUITE_P(Graphics, TextureReloadLine, testing::ValuesIn(CAUSES),
                         [](const testing::TestParamInfo<Cause>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Graphics, TextureLoadLine, testing::ValuesIn(CAUSES),
                         [](const testing::TestParamInfo<Cause>& info) { return std::string(info.param.name); });

TEST_F(GraphicSeam, ATextureThatLoadsPrintsNothing)
{
    fake::writePngFile("good.png", 8, 8);
    GraphicMgrImpl& graphics = open(false, 640, 480);
    const rig::StderrCapture capture;
    EXPECT_TRUE(graphics.loadTexture(1, "good.png"));
    EXPECT_EQ(capture.text(), "");
}

// Most games ship no font: the built-in one is the usual case and goes without a word, also
// at the reload after F11.
TEST_F(GraphicSeam, WithoutTheFontFileTheBuiltInFontIsUsedSilently)
{
    std::remove("tamolibfont.png");
    const rig::StderrCapture capture;
    GraphicMgrImpl& graphics = open(false, 640, 480);
    EXPECT_EQ(graphics.getTextureWidth(GraphicMgrImpl::FONT_TEXTURE_ID_), 128);
    EXPECT_EQ(graphics.getTextureHeight(GraphicMgrImpl::FONT_TEXTURE_ID_), 128);
    graphics.toggleFullScreen();
    graphics.toggleFullScreen();
    EXPECT_EQ(capture.text(), "");
}

std::string builtInNotice(const char* reason)
{
    return std::string("Tamo: using the built-in font, as tamolibfont.png cannot be loaded from the current "
                       "directory: ")
        + reason + "\n";
}

// A font file that is there but does not load is the game's mistake: the built-in font
// stands in, and one line says why the file was passed over.
class BrokenFontFile : public GraphicSeam, public testing::WithParamInterface<Cause> {
protected:
    void SetUp() override
    {
        GraphicSeam::SetUp();
        std::remove("tamolibfont.png");
        GetParam().make("tamolibfont.png");
    }
};

TEST_P(BrokenFontFile, IsReplacedByTheBuiltInFontAndSaidOnce)
{
    const rig::StderrCapture capture;
    GraphicMgrImpl& graphics = open(false, 640, 480);
    EXPECT_EQ(graphics.getTextureWidth(GraphicMgrImpl::FONT_TEXTURE_ID_), 128);
    graphics.toggleFullScreen();
    graphics.toggleFullScreen();
    EXPECT_EQ(capture.text(), builtInNotice(GetParam().reason));
}

TEST_P(BrokenFontFile, IsSilencedByTamoQuiet)
{
    const rig::ScopedVariable quiet("TAMO_QUIET", "1");
    const rig::StderrCapture capture;
    GraphicMgrImpl& graphics = open(false, 640, 480);
    EXPECT_EQ(graphics.getTextureWidth(GraphicMgrImpl::FONT_TEXTURE_ID_), 128);
    EXPECT_EQ(capture.text(), "");
}

// Every cause but a missing file.
INSTANTIATE_TEST_SUITE_P(Graphics, BrokenFontFile, testing::ValuesIn(std::begin(CAUSES) + 1, std::end(CAUSES)),
                         [](const testing::TestParamInfo<Cause>& info) { return std::string(info.param.name); });

// A font file that appears later does not replace the built-in one at the reload after F11
// lost the texture objects: the texture reads again from where it was loaded.
TEST_F(GraphicSeam, TheReloadOfTheBuiltInFontReadsTheLibrarysCopyAgain)
{
    std::remove("tamolibfont.png");
    GraphicMgrImpl& graphics = open(false, 640, 480);
    fake::writePngFile("tamolibfont.png", 64, 32);
    fake::gl().recreateContext();
    graphics.toggleFullScreen();
    EXPECT_EQ(graphics.getTextureWidth(GraphicMgrImpl::FONT_TEXTURE_ID_), 128);
    EXPECT_EQ(graphics.getTextureHeight(GraphicMgrImpl::FONT_TEXTURE_ID_), 128);
}

TEST_F(GraphicSeam, TheFontFileInTheCurrentDirectoryWinsWithoutANotice)
{
    fake::writePngFile("tamolibfont.png", 64, 32);
    const rig::StderrCapture capture;
    GraphicMgrImpl& graphics = open(false, 640, 480);
    EXPECT_EQ(graphics.getTextureWidth(GraphicMgrImpl::FONT_TEXTURE_ID_), 64);
    EXPECT_EQ(capture.text(), "");
}

}
