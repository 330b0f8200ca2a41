// The texture registry, the PNG loader's GL state and the drawing calls, as exact calls.
#include "SeamFixture.h"

#include "rig/Environment.h"
#include "rig/Reports.h"

#include <GL/gl.h>
#include <png.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <fstream>

namespace {

using fake::call;
using graphics::GraphicSeam;
using graphics::rectangle;
using graphics::vertex;
using Tamo::GraphicMgrImpl;

// The reports, whose English glosses name the id and the file the game passed.
std::string unregisteredReport(int id)
{
    // Contains the failed condition as source text, so rewording that condition in the manager
    // changes the expected report too.
    return "i != textures_.end() && \"指定されたIDは登録されていません。\" (id " + std::to_string(id)
        + " is not registered)";
}
// The file named is the one being refused, not the one that already holds the id.
std::string duplicateReport(int id, const std::string& file)
{
    return "textures_.insert(Textures::value_type(id, pTexture)).second && \"指定されたIDは登録済みです。\" (id "
        + std::to_string(id) + " is already registered; \"" + file + "\" is dropped)";
}

TEST_F(GraphicSeam, ALoadMakesOneBoundClampedNearestTextureOfTheImagesOwnSize)
{
    fake::writePngFile("sprite.png", 30, 17);
    GraphicMgrImpl& graphics = open(false, 640, 480);
    // The manager loads its font while it is constructed. Taking the log position afterwards
    // leaves those calls out, and it is also why the new texture object is number 2.
    const int start = logSize();
    ASSERT_TRUE(graphics.loadTexture(1, "sprite.png"));
    // The whole list is compared, order included: the size limit is asked for before an object is
    // made, and the object is bound before its parameters and image are set. The last argument of
    // glTexImage2D is merely some pointer, as the address of the pixels cannot be known here.
    EXPECT_EQ(callsSince(start, "gl"),
              (std::vector<std::string>{
                  call("glGetIntegerv", GL_MAX_TEXTURE_SIZE),
                  call("glGenTextures", 1),
                  call("glBindTexture", GL_TEXTURE_2D, 2),
                  call("glTexParameteri", GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP),
                  call("glTexParameteri", GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP),
                  call("glTexParameteri", GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST),
                  call("glTexParameteri", GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST),
                  call("glTexImage2D", GL_TEXTURE_2D, 0, GL_RGBA8, 30, 17, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                       static_cast<const void*>(this)),
              }));
    // The conversions bring each kind of PNG to 8-bit RGBA: palettes and small depths are
    // expanded, 16 bits reduced to 8, grey turned into RGB, and an opaque alpha of 0xFF added
    // after the colour where there is none.
    EXPECT_EQ(callsSince(start, "png_set_"),
              (std::vector<std::string>{
                  call("png_set_keep_unknown_chunks", PNG_HANDLE_CHUNK_NEVER, "null", -1),
                  call("png_set_expand"),
                  call("png_set_scale_16"),
                  call("png_set_gray_to_rgb"),
                  call("png_set_add_alpha", 0xFFu, PNG_FILLER_AFTER),
                  call("png_set_interlace_handling"),
              }));
    EXPECT_EQ(graphics.getTextureWidth(1), 30);
    EXPECT_EQ(graphics.getTextureHeight(1), 17);
}

// The size a file's header claims and the largest side the GL reports, which together must make
// the load fail.
struct BadFileCase {
    const char* name;
    unsigned width;
    unsigned height;
    int maxTextureSize;
};

void PrintTo(const BadFileCase& c, std::ostream* out) { *out << c.name; }

// The middle two exceed the limit by a single pixel on one side. The last fits the limit of 16384
// on both sides, but needs 8192 * 4096 * 4 = 134217728 bytes, so its byte count alone must refuse
// it.
const BadFileCase BAD_FILE_CASES[] = {
    {"HugeHeader", 100000, 100000, 16384},
    {"WiderThanTheGlAllows", 513, 16, 512},
    {"TallerThanTheGlAllows", 16, 513, 512},
    {"OverTheByteLimit", 8192, 4096, 16384},
};

class BadFileTable : public GraphicSeam, public testing::WithParamInterface<BadFileCase> {};

TEST_P(BadFileTable, AHeaderThatCannotBeATextureFailsBeforeAnyPixelMemoryOrTextureObject)
{
    const BadFileCase& c = GetParam();
    // Set before the manager is opened, so the same limit holds for the font and for the file
    // under test.
    fake::gl().maxTextureSize = c.maxTextureSize;
    fake::writePngFile("bad.png", c.width, c.height);
    GraphicMgrImpl& graphics = open(false, 640, 480);
    const int start = logSize();
    EXPECT_FALSE(graphics.loadTexture(1, "bad.png"));
    // The prefix ends in the bracket, so that a longer function name starting the same way is not
    // counted.
    EXPECT_TRUE(callsSince(start, "png_read_update_info(").empty());
    EXPECT_TRUE(callsSince(start, "png_read_image(").empty());
    EXPECT_TRUE(callsSince(start, "glGenTextures(").empty());
    // The refusal comes after the read structure was created, so it must still be destroyed, and
    // exactly once.
    EXPECT_EQ(callsSince(start, "png_destroy_read_struct(").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Graphics, BadFileTable, testing::ValuesIn(BAD_FILE_CASES),
                         [](const testing::TestParamInfo<BadFileCase>& info) { return std::string(info.param.name); });

TEST_F(GraphicSeam, TheLargestAllowedImageLoads)
{
    // Equal to the image's sides: the limit itself is still allowed. The 128 pixel font does not
    // fit it, which has no bearing on this load.
    fake::gl().maxTextureSize = 64;
    fake::writePngFile("edge.png", 64, 64);
    GraphicMgrImpl& graphics = open(false, 640, 480);
    EXPECT_TRUE(graphics.loadTexture(1, "edge.png"));
}

TEST_F(GraphicSeam, AFileThatFailsWhileReadingLeavesAnEmptyEntryAndNoTextureObject)
{
    std::ofstream("not-a-png.png") << "hello\n";
    fake::writePngFile("truncated.png", 16, 16, true);
    GraphicMgrImpl& graphics = open(false, 640, 480);
    // Counted after opening, so the font's object is included and the failed loads must add none.
    const std::size_t live = fake::gl().liveTextures.size();
    EXPECT_FALSE(graphics.loadTexture(1, "truncated.png"));
    EXPECT_FALSE(graphics.loadTexture(2, "not-a-png.png"));
    EXPECT_EQ(fake::gl().liveTextures.size(), live);
    EXPECT_EQ(graphics.getTextureWidth(1), 256);
    EXPECT_EQ(graphics.getTextureWidth(2), 256);
    // Counted from the start of the log, so the font's load is included: each read structure
    // created was destroyed, on the failing paths too.
    EXPECT_EQ(callsSince(0, "png_create_read_struct(").size(), callsSince(0, "png_destroy_read_struct(").size());
}

TEST_F(GraphicSeam, AMissingFileRegistersAnEmptyEntryOfSize256ThatDrawsPlainAndReleasesNormally)
{
    GraphicMgrImpl& graphics = open(false, 640, 480);
    {
        // A failed load writes a line to the captured output. Silencing it here lets the last
        // check ask for no reports at all.
        const rig::ScopedVariable quiet("TAMO_QUIET", "1");  // the load line has its own table
        EXPECT_FALSE(graphics.loadTexture(7, "missing.png"));
    }
    EXPECT_EQ(graphics.getTextureWidth(7), 256);
    EXPECT_EQ(graphics.getTextureHeight(7), 256);
    graphics.setTexture(7);
    const int start = logSize();
    graphics.drawPolygon(rectangle(0, 0, 4, 4));
    EXPECT_TRUE(callsSince(start, "glBindTexture(").empty());
    // Releasing without a report shows that the failed load did register the id, because an
    // unknown id would be reported.
    graphics.releaseTexture(7);
    EXPECT_EQ(reports(), "");
}

// The parameter says whether the font file exists when the manager is constructed.
class FontPresence : public GraphicSeam, public testing::WithParamInterface<bool> {};

// Without the file the built-in font, 128 pixels wide, takes the identifier.
TEST_P(FontPresence, TheFontIsRegisteredAtConstructionSoItsIdentifierIsAlwaysADuplicate)
{
    const bool hasFont = GetParam();
    if (hasFont) {
        // Replaces the fixture's 128 pixel file. A width of 64 tells the file from the built-in
        // font, and the 8 of other.png would show a wrongly accepted duplicate.
        fake::writePngFile("tamolibfont.png", 64, 32);
    } else {
        std::remove("tamolibfont.png");
    }
    fake::writePngFile("other.png", 8, 8);
    GraphicMgrImpl& graphics = open(false, 640, 480);
    // Whatever was reported during construction is counted first, so the check asks for exactly
    // one more duplicate report.
    const std::string before = reports();
    EXPECT_FALSE(graphics.loadTexture(GraphicMgrImpl::FONT_TEXTURE_ID_, "other.png"));
    const std::string report = duplicateReport(GraphicMgrImpl::FONT_TEXTURE_ID_, "other.png");
    EXPECT_EQ(rig::countReports(reports(), report), rig::countReports(before, report) + 1);
    EXPECT_EQ(graphics.getTextureWidth(GraphicMgrImpl::FONT_TEXTURE_ID_), hasFont ? 64 : 128);
}

INSTANTIATE_TEST_SUITE_P(Graphics, FontPresence, testing::Bool(), [](const testing::TestParamInfo<bool>& info) {
    return std::string(info.param ? "WithTheFontFile" : "WithoutTheFontFile");
});

TEST_F(GraphicSeam, ADuplicateIsReportedReturnsFalseAndKeepsTheFirstTexture)
{
    fake::writePngFile("first.png", 16, 16);
    fake::writePngFile("second.png", 32, 32);
    GraphicMgrImpl& graphics = open(false, 640, 480);
    ASSERT_TRUE(graphics.loadTexture(3, "first.png"));  // texture object 2
    EXPECT_FALSE(graphics.loadTexture(3, "second.png"));
    EXPECT_TRUE(rig::hasReport(reports(), duplicateReport(3, "second.png")));
    // Object 1 is the font and 2 the first file; the refused file must leave no object behind.
    EXPECT_EQ(fake::gl().liveTextures, (std::set<unsigned>{1, 2}));
    EXPECT_EQ(graphics.getTextureWidth(3), 16);
    graphics.setTexture(3);
    const int start = logSize();
    graphics.drawPolygon(rectangle(0, 0, 4, 4));
    // The size and the bound object are checked separately, since a registry could keep one of
    // them and replace the other.
    EXPECT_EQ(callsSince(start, "glBindTexture(").at(0), call("glBindTexture", GL_TEXTURE_2D, 2));
}

TEST_F(GraphicSeam, AnUnregisteredIdentifierIsReportedAndTreatedAsAnEmptyEntry)
{
    GraphicMgrImpl& graphics = open(false, 640, 480);
    // Makes a real texture current first. Without it, the last check could not show that choosing
    // an unknown id clears the current texture.
    graphics.setTexture(GraphicMgrImpl::FONT_TEXTURE_ID_);
    graphics.releaseTexture(99);
    graphics.setTexture(99);
    EXPECT_EQ(graphics.getTextureWidth(99), 256);
    EXPECT_EQ(graphics.getTextureHeight(99), 256);
    // One report for each of the four calls above: release, set, width and height.
    EXPECT_EQ(rig::countReports(reports(), unregisteredReport(99)), 4) << reports();
    const int start = logSize();
    graphics.drawPolygon(rectangle(0, 0, 4, 4));
    EXPECT_TRUE(callsSince(start, "glBindTexture(").empty()) << "the earlier texture must not stay current";
}

TEST_F(GraphicSeam, ReleasingTheCurrentTextureLeavesNoCurrentTexture)
{
    fake::writePngFile("sprite.png", 16, 16);
    GraphicMgrImpl& graphics = open(false, 640, 480);
    graphics.loadTexture(5, "sprite.png");
    graphics.setTexture(5);
    graphics.releaseTexture(5);
    // Just the font's object is left.
    EXPECT_EQ(fake::gl().liveTextures, std::set<unsigned>{1});
    const int start = logSize();
    graphics.drawPolygon(rectangle(0, 0, 4, 4));
    EXPECT_TRUE(callsSince(start, "glBindTexture(").empty());
    // The polygon is still drawn, as four plain vertices.
    EXPECT_EQ(callsSince(start, "glVertex2f(").size(), 4u);
}

TEST_F(GraphicSeam, TogglingKeepsTheNumberOfLiveTextureObjects)
{
    fake::writePngFile("a.png", 16, 16);
    fake::writePngFile("b.png", 8, 4);
    GraphicMgrImpl& graphics = open(false, 640, 480);
    // A negative id is as valid as a positive one.
    graphics.loadTexture(-4, "a.png");
    graphics.loadTexture(9, "b.png");
    graphics.loadTexture(10, "missing.png");
    // The font, a.png and b.png. The missing file has an entry but no object.
    ASSERT_EQ(fake::gl().liveTextures.size(), 3u);
    // Repeated many times, so that an object leaked or lost on a later switch is noticed as well
    // as on the first.
    for (int i = 0; i < 50; ++i) {
        graphics.toggleFullScreen();
        ASSERT_EQ(fake::gl().liveTextures.size(), 3u) << "after toggle " << i + 1;
    }
}

// The context survives the switch: a texture whose file has gone or changed keeps its object,
// its image and its size, without a word.
TEST_F(GraphicSeam, AToggleKeepsEveryLiveTextureObjectAsItIs)
{
    fake::writePngFile("gone.png", 16, 12);
    fake::writePngFile("changed.png", 8, 4);
    GraphicMgrImpl& graphics = open(false, 640, 480);
    graphics.loadTexture(1, "gone.png");     // texture object 2
    graphics.loadTexture(2, "changed.png");  // texture object 3
    // With one file gone and the other of a new size, a needless reload would show up as a failure
    // or as a changed width.
    std::remove("gone.png");
    fake::writePngFile("changed.png", 32, 32);
    const int start = logSize();
    graphics.toggleFullScreen();
    // One question per object, with the font's object 1 asked about last.
    EXPECT_EQ(callsSince(start, "glIsTexture("),
              (std::vector<std::string>{call("glIsTexture", 2), call("glIsTexture", 3), call("glIsTexture", 1)}));
    // The question makes sense only after the mode has been set, as that is the step that may lose
    // the objects.
    EXPECT_LT(fake::log().indexOf("SDL_SetVideoMode(", start), fake::log().indexOf("glIsTexture(", start));
    EXPECT_EQ(callsSince(start, "glDeleteTextures("), std::vector<std::string>{});
    EXPECT_EQ(callsSince(start, "glGenTextures("), std::vector<std::string>{});
    EXPECT_EQ(callsSince(start, "png_create_read_struct("), std::vector<std::string>{});
    EXPECT_EQ(fake::gl().liveTextures, (std::set<unsigned>{1, 2, 3}));
    EXPECT_EQ(graphics.getTextureWidth(1), 16);
    EXPECT_EQ(graphics.getTextureHeight(1), 12);
    EXPECT_EQ(graphics.getTextureWidth(2), 8);
    graphics.setTexture(1);
    const int drawn = logSize();
    graphics.drawPolygon(rectangle(0, 0, 4, 4));
    // Drawing still binds the old object, so the entry kept its name along with its size.
    EXPECT_EQ(callsSince(drawn, "glBindTexture(").at(0), call("glBindTexture", GL_TEXTURE_2D, 2));
    EXPECT_EQ(reports(), "");
}

TEST_F(GraphicSeam, OnlyALostTextureObjectIsLoadedAgain)
{
    fake::writePngFile("kept.png", 16, 16);
    fake::writePngFile("lost.png", 8, 4);
    GraphicMgrImpl& graphics = open(false, 640, 480);
    graphics.loadTexture(1, "kept.png");  // texture object 2
    graphics.loadTexture(2, "lost.png");  // texture object 3
    // The new size makes a reload visible: the width can become 6 only if the file was read again.
    fake::writePngFile("lost.png", 6, 2);
    // Drops the object of lost.png from the fake GL without telling the manager, which can find
    // out only by asking.
    fake::gl().liveTextures.erase(3);
    const int start = logSize();
    graphics.toggleFullScreen();
    EXPECT_EQ(callsSince(start, "glGenTextures(").size(), 1u);
    // The reloaded texture gets the new name 4, while the font and kept.png stay on 1 and 2.
    EXPECT_EQ(fake::gl().liveTextures, (std::set<unsigned>{1, 2, 4}));
    EXPECT_EQ(graphics.getTextureWidth(1), 16);
    EXPECT_EQ(graphics.getTextureWidth(2), 6);
    EXPECT_EQ(graphics.getTextureHeight(2), 2);
}

// A new context hands names out from 1 again: texture 1, reloaded first, takes the font's old
// name, which must not make the font look alive.
TEST_F(GraphicSeam, AfterANewContextEveryTextureIsLoadedAgainUnderANameOfItsOwn)
{
    fake::writePngFile("a.png", 16, 16);
    GraphicMgrImpl& graphics = open(false, 640, 480);
    graphics.loadTexture(1, "a.png");  // texture object 2
    // Chosen before the context is lost. It is not chosen again, so the polygon below shows that
    // the current texture follows its entry to the new object.
    graphics.setTexture(1);
    fake::writePngFile("a.png", 32, 8);
    fake::gl().recreateContext();
    const int start = logSize();
    graphics.toggleFullScreen();
    // The last question must precede the first new object. If the two were mixed, a.png would take
    // name 1 and the font's old name 1 would then be found alive, leaving the font without its
    // image.
    EXPECT_LT(fake::log().lastIndexOf("glIsTexture(", start), fake::log().indexOf("glGenTextures(", start));
    EXPECT_EQ(fake::gl().liveTextures, (std::set<unsigned>{1, 2}));
    EXPECT_EQ(graphics.getTextureWidth(1), 32);
    EXPECT_EQ(graphics.getTextureHeight(1), 8);
    const int drawn = logSize();
    graphics.drawPolygon(rectangle(0, 0, 4, 4));
    graphics.drawString(0, 0, "A", Tamo::Color());
    // The polygon binds a.png under its new name 1 and the text binds the font under 2. Each
    // drawing unbinds its texture at the end, hence the zeros.
    EXPECT_EQ(
        callsSince(drawn, "glBindTexture("),
        (std::vector<std::string>{call("glBindTexture", GL_TEXTURE_2D, 1), call("glBindTexture", GL_TEXTURE_2D, 0),
                                  call("glBindTexture", GL_TEXTURE_2D, 2), call("glBindTexture", GL_TEXTURE_2D, 0)}));
}

// Drawn without its image meanwhile, a texture that could not be loaded again is tried again at
// the next switch.
TEST_F(GraphicSeam, ALostTextureWhoseFileIsGoneIsLoadedAtALaterSwitchOnceItIsBack)
{
    fake::writePngFile("a.png", 16, 12);
    GraphicMgrImpl& graphics = open(false, 640, 480);
    graphics.loadTexture(1, "a.png");
    std::remove("a.png");
    fake::gl().recreateContext();
    {
        // Keeps the line about the failed reload out of the output; the second switch runs without
        // it.
        const rig::ScopedVariable quiet("TAMO_QUIET", "1");  // the line has its own table
        graphics.toggleFullScreen();
    }
    // The failed reload keeps the last known size and does not fall back to the 256 of an empty
    // entry.
    EXPECT_EQ(graphics.getTextureWidth(1), 16);
    EXPECT_EQ(graphics.getTextureHeight(1), 12);
    fake::writePngFile("a.png", 8, 4);
    graphics.toggleFullScreen();
    EXPECT_EQ(graphics.getTextureWidth(1), 8);
    EXPECT_EQ(graphics.getTextureHeight(1), 4);
    // The font and a.png, so the failed attempt left nothing behind.
    EXPECT_EQ(fake::gl().liveTextures.size(), 2u);
}

TEST_F(GraphicSeam, TheReloadReadsTheFileOfALongNameWhole)
{
    const std::string directory(120, 'd');
    // An existing directory is accepted, so the test can run again in the same place.
    ASSERT_EQ(mkdir(directory.c_str(), 0700) == 0 || errno == EEXIST, true);
    // 120 + 1 + 100 + 4 = 225 characters. A stored name cut short would point to no file and the
    // reload would fail.
    const std::string longName = directory + "/" + std::string(100, 'f') + ".png";
    fake::writePngFile(longName, 4, 4);
    GraphicMgrImpl& graphics = open(false, 640, 480);
    ASSERT_TRUE(graphics.loadTexture(1, longName.c_str()));
    fake::writePngFile(longName, 6, 2);
    // Forces the reload, which has just the name stored at the first load to go by.
    fake::gl().recreateContext();
    graphics.toggleFullScreen();
    EXPECT_EQ(graphics.getTextureWidth(1), 6);
    EXPECT_EQ(graphics.getTextureHeight(1), 2);
}

TEST_F(GraphicSeam, ANullFileNameFailsLikeAMissingFile)
{
    GraphicMgrImpl& graphics = open(false, 640, 480);
    EXPECT_FALSE(graphics.loadTexture(1, nullptr));
    // The id is given the size of an empty entry, as for a file that does not exist.
    EXPECT_EQ(graphics.getTextureWidth(1), 256);
}

TEST_F(GraphicSeam, ATexturedPolygonIsOneStripWithPixelPositionsOverTheTextureSize)
{
    fake::writePngFile("wide.png", 128, 64);
    GraphicMgrImpl& graphics = open(true, 800, 500);  // offsets (0, 50)
    graphics.loadTexture(1, "wide.png");              // texture object 2
    graphics.setTexture(1);
    Tamo::Polygon polygon = rectangle(10, 20, 30, 40);
    // Divided by the texture's 128 x 64 pixels, the left edge is 64 / 128 = 0.5 and the right (64
    // + 64) / 128 = 1. The negative height runs upwards from 32 / 64 = 0.5 to 0, which turns the
    // image upside down.
    polygon.setRectangleTexture(64, 32, 64, -32);
    polygon.setColor(Tamo::Color(0x80102030));
    const int start = logSize();
    graphics.drawPolygon(polygon);
    // The colour is packed with alpha in the top byte, then red, green and blue, while GL takes
    // alpha last.
    const std::string color = call("glColor4ub", 0x10, 0x20, 0x30, 0x80);
    // The offset of 50 moves y = 20 to 70 and the lower edge at 20 + 40 = 60 to 110; x stays as it
    // is. Unbinding and disabling at the end keep the texture from leaking into later drawing.
    EXPECT_EQ(callsFrom(start),
              (std::vector<std::string>{
                  call("glEnable", GL_TEXTURE_2D),
                  call("glBindTexture", GL_TEXTURE_2D, 2),
                  call("glBegin", GL_TRIANGLE_STRIP),
                  color,
                  call("glTexCoord2f", 0.5, 0.5),
                  vertex(10, 70),
                  color,
                  call("glTexCoord2f", 1.0, 0.5),
                  vertex(40, 70),
                  color,
                  call("glTexCoord2f", 0.5, 0.0),
                  vertex(10, 110),
                  color,
                  call("glTexCoord2f", 1.0, 0.0),
                  vertex(40, 110),
                  call("glEnd"),
                  call("glBindTexture", GL_TEXTURE_2D, 0),
                  call("glDisable", GL_TEXTURE_2D),
              }));
}

TEST_F(GraphicSeam, APlainPolygonTurnsTexturingOffAndMakesNoTextureCall)
{
    GraphicMgrImpl& graphics = open(false, 640, 480);
    Tamo::Polygon polygon = rectangle(1, 2, 3, 4);
    polygon.setColor(Tamo::Color(0xFF00FF00));
    const int start = logSize();
    graphics.drawPolygon(polygon);
    const std::string green = call("glColor4ub", 0, 255, 0, 255);
    // No texture coordinates and no binding appear, and in a window of 640 x 480 the positions
    // pass through unshifted.
    EXPECT_EQ(callsFrom(start),
              (std::vector<std::string>{
                  call("glDisable", GL_TEXTURE_2D),
                  call("glBegin", GL_TRIANGLE_STRIP),
                  green,
                  vertex(1, 2),
                  green,
                  vertex(4, 2),
                  green,
                  vertex(1, 6),
                  green,
                  vertex(4, 6),
                  call("glEnd"),
              }));
}

TEST_F(GraphicSeam, APolygonOfFewerThanThreeVerticesMakesNoGlCall)
{
    GraphicMgrImpl& graphics = open(false, 640, 480);
    // With a texture current, a call made before the vertex count is checked, such as enabling
    // texturing, would appear in the log.
    graphics.setTexture(GraphicMgrImpl::FONT_TEXTURE_ID_);
    for (int n : {0, 1, 2}) {
        SCOPED_TRACE(n);
        Tamo::Polygon polygon;
        polygon.setRegularPolygon(n, {10, 10}, 5);
        const int start = logSize();
        graphics.drawPolygon(polygon);
        EXPECT_EQ(logSize(), start);
    }
}

TEST_F(GraphicSeam, DrawStringDrawsOneFontCellPerCharacterEightPixelsApart)
{
    GraphicMgrImpl& graphics = open(false, 640, 480);
    const int start = logSize();
    graphics.drawString(10, 20, "AB", Tamo::Color(0xFFFF8000));
    EXPECT_EQ(callsSince(start, "glBindTexture(").at(0), call("glBindTexture", GL_TEXTURE_2D, 1));
    // Cells are 8 wide and 16 high, so A covers x from 10 to 18 and B starts at 18.
    EXPECT_EQ(callsSince(start, "glVertex2f("),
              (std::vector<std::string>{
                  vertex(10, 20),
                  vertex(18, 20),
                  vertex(10, 36),
                  vertex(18, 36),
                  vertex(18, 20),
                  vertex(26, 20),
                  vertex(18, 36),
                  vertex(26, 36),
              }));
    // A is 65 = 4 * 16 + 1, so its cell is row 4, column 1, starting at pixel (8, 64). In the 128
    // x 128 font that gives 8 / 128 = 0.0625 and 64 / 128 = 0.5. B lies one column further right.
    EXPECT_EQ(callsSince(start, "glTexCoord2f("),
              (std::vector<std::string>{
                  call("glTexCoord2f", 0.0625, 0.5),
                  call("glTexCoord2f", 0.125, 0.5),
                  call("glTexCoord2f", 0.0625, 0.625),
                  call("glTexCoord2f", 0.125, 0.625),
                  call("glTexCoord2f", 0.125, 0.5),
                  call("glTexCoord2f", 0.1875, 0.5),
                  call("glTexCoord2f", 0.125, 0.625),
                  call("glTexCoord2f", 0.1875, 0.625),
              }));
    EXPECT_EQ(callsSince(start, "glColor4ub(").at(0), call("glColor4ub", 255, 128, 0, 255));
}

// A byte and the top left corner of its font cell, in pixels.
struct ByteCase {
    unsigned char byte;
    int cellX;
    int cellY;
};

// Bytes from 0x80 are negative as signed values, so their cells lie before the image.
TEST_F(GraphicSeam, EachByteTakesTheCellOfItsSignedValue)
{
    // The column is the value's remainder by 16 times 8, the row its quotient by 16 times 16, both
    // rounded towards zero. 0x7F is 127, giving 15 * 8 = 120 and 7 * 16 = 112. 0xFF is -1, giving
    // -8 and 0, and 0x80 is -128, giving 0 and -128.
    const ByteCase cases[] = {
        {' ', 0, 32}, {'~', 112, 112}, {'\n', 80, 0}, {0x7F, 120, 112}, {0xFF, -8, 0}, {0x80, 0, -128}, {0xF0, 0, -16},
    };
    GraphicMgrImpl& graphics = open(false, 640, 480);
    for (const ByteCase& c : cases) {
        SCOPED_TRACE(int(c.byte));
        const char text[] = {static_cast<char>(c.byte), '\0'};
        const int start = logSize();
        graphics.drawString(0, 0, text, Tamo::Color());
        // The first coordinate belongs to the cell's top left corner; 128 is the side of the
        // fixture's font image.
        EXPECT_EQ(callsSince(start, "glTexCoord2f(").at(0), call("glTexCoord2f", c.cellX / 128.0, c.cellY / 128.0));
    }
}

TEST_F(GraphicSeam, AnEmptyStringDrawsNothingButLeavesTheFontCurrent)
{
    GraphicMgrImpl& graphics = open(false, 640, 480);
    for (const char* text : {"", static_cast<const char*>(nullptr)}) {
        // Clears the current texture on each pass, so the binding below can come only from the
        // drawString of that pass. A null text must behave like an empty one.
        graphics.unsetTexture();
        const int start = logSize();
        graphics.drawString(0, 0, text, Tamo::Color());
        EXPECT_EQ(logSize(), start);
        graphics.drawPolygon(rectangle(0, 0, 4, 4));
        EXPECT_EQ(callsSince(start, "glBindTexture(").at(0), call("glBindTexture", GL_TEXTURE_2D, 1));
    }
}

TEST_F(GraphicSeam, WithoutTheFontFileTextIsDrawnWithTheBuiltInFont)
{
    std::remove("tamolibfont.png");
    GraphicMgrImpl& graphics = open(false, 640, 480);
    const int start = logSize();
    graphics.drawString(0, 0, "Hi", Tamo::Color(0xFFFFFFFF));
    // The built-in font takes the same first object that the file's font would have had.
    EXPECT_EQ(callsSince(start, "glBindTexture(").at(0), call("glBindTexture", GL_TEXTURE_2D, 1));
    EXPECT_EQ(callsSince(start, "glBegin(").size(), 2u);
}

// With neither the file nor a usable built-in copy (here the GL refuses every texture of
// its size), the font's entry is empty and text is drawn as plain rectangles.
TEST_F(GraphicSeam, WithoutAnyFontTextIsDrawnAsPlainRectangles)
{
    std::remove("tamolibfont.png");
    // Half the font's width, set before opening because the font is loaded during construction.
    fake::gl().maxTextureSize = 64;
    GraphicMgrImpl& graphics = open(false, 640, 480);
    const int start = logSize();
    graphics.drawString(0, 0, "Hi", Tamo::Color(0xFFFFFFFF));
    EXPECT_TRUE(callsSince(start, "glBindTexture(").empty());
    // One strip for each of the two characters, though no texture is bound.
    EXPECT_EQ(callsSince(start, "glBegin(").size(), 2u);
    EXPECT_NE(reports().find(rig::loadLineHead("font", "tamolibfont.png")), std::string::npos) << reports();
}

TEST_F(GraphicSeam, TextAfterTheFontWasReleasedIsReportedAndDrawnAsPlainRectangles)
{
    GraphicMgrImpl& graphics = open(false, 640, 480);
    graphics.releaseTexture(GraphicMgrImpl::FONT_TEXTURE_ID_);
    const int start = logSize();
    graphics.drawString(0, 0, "Hi", Tamo::Color(0xFFFFFFFF));
    // Reported once for the whole string, not once per character.
    EXPECT_EQ(rig::countReports(reports(), unregisteredReport(GraphicMgrImpl::FONT_TEXTURE_ID_)), 1) << reports();
    EXPECT_TRUE(callsSince(start, "glBindTexture(").empty());
    EXPECT_EQ(callsSince(start, "glBegin(").size(), 2u);
}

}
