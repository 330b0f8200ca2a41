// PNG files of every kind loaded into real textures and read back from the GL.
#include "TestPng.h"

#include "Impl/Graphics/Texture.h"
#include "rig/Fifo.h"
#include "rig/Files.h"

#include <GL/gl.h>
#include <SDL.h>
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <ostream>

namespace graphics {

// Must sit in namespace graphics, beside Rgba, as GoogleTest finds it there by argument-dependent
// lookup; in the unnamed namespace below, failure messages would not pick it up. The channels are
// cast to int because a byte-sized value would stream as a character and not as a number.
std::ostream& operator<<(std::ostream& out, const Rgba& p)
{
    return out << "rgba(" << int(p.r) << ", " << int(p.g) << ", " << int(p.b) << ", " << int(p.a) << ")";
}

}

namespace {

using graphics::PngFormat;
using graphics::Rgba;

// The suite shares one SDL video mode and its GL context, while each test gets its own temporary
// directory as the current one. Relative names such as "size.png" can therefore recur between
// tests. GL state such as the bound texture does carry over, so a test sets up or loads what it
// reads.
class PngLoad : public testing::Test {
protected:
    // A GL context has to exist before the first texture is made. The 64 x 64 window puts no limit
    // on the images, since pixels are read back from the texture objects and not from the screen.
    static void SetUpTestSuite()
    {
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        ASSERT_NE(SDL_SetVideoMode(64, 64, 0, SDL_OPENGL), nullptr) << SDL_GetError();
    }

    static void TearDownTestSuite() { SDL_Quit(); }

    static std::vector<Rgba> readTexture(const Tamo::Texture& texture)
    {
        // glGetTexImage takes no buffer size and writes the whole of level 0, so the vector is
        // right just when the GL's level has the size the texture reports. The cast comes first so
        // that the product is computed in size_t.
        std::vector<Rgba> pixels(static_cast<std::size_t>(texture.getWidth()) * texture.getHeight());
        glBindTexture(GL_TEXTURE_2D, texture.getGLName());
        // Without row padding, pixel (x, y) lands at y * width + x, the layout in which the
        // expected pictures are compared.
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    }

    // Asks about whatever texture is bound to GL_TEXTURE_2D at the moment, so the caller must have
    // bound the right one before.
    static GLint parameter(GLenum name)
    {
        GLint value = 0;
        glGetTexParameteriv(GL_TEXTURE_2D, name, &value);
        return value;
    }

private:
    // For the pictures each test writes.
    rig::TemporaryDirectory directory_;
    // Has to be declared after directory_: members are built in order of declaration, and this
    // initialiser needs that member's path. It is also destroyed first, before the directory
    // object.
    rig::CurrentDirectory current_{directory_.path()};
};

// Each row gives a name, the colour type, the bits per channel, whether the file is interlaced and
// whether it carries transparency. The rows without interlacing cover each pairing of colour type
// and depth that PNG permits: grey at 1 to 16 bits, palette at 1 to 8, the other types at 8 and
// 16. Further rows add transparency and interlacing.
const PngFormat FORMATS[] = {
    {"grey 1-bit", PNG_COLOR_TYPE_GRAY, 1, false, false},
    {"grey 2-bit", PNG_COLOR_TYPE_GRAY, 2, false, false},
    {"grey 4-bit", PNG_COLOR_TYPE_GRAY, 4, false, false},
    {"grey 8-bit", PNG_COLOR_TYPE_GRAY, 8, false, false},
    {"grey 16-bit", PNG_COLOR_TYPE_GRAY, 16, false, false},
    {"grey 2-bit with a transparent key", PNG_COLOR_TYPE_GRAY, 2, false, true},
    {"grey 8-bit with a transparent key", PNG_COLOR_TYPE_GRAY, 8, false, true},
    {"grey and alpha 8-bit", PNG_COLOR_TYPE_GRAY_ALPHA, 8, false, false},
    {"grey and alpha 16-bit", PNG_COLOR_TYPE_GRAY_ALPHA, 16, false, false},
    {"palette 1-bit", PNG_COLOR_TYPE_PALETTE, 1, false, false},
    {"palette 2-bit", PNG_COLOR_TYPE_PALETTE, 2, false, false},
    {"palette 4-bit", PNG_COLOR_TYPE_PALETTE, 4, false, false},
    {"palette 8-bit", PNG_COLOR_TYPE_PALETTE, 8, false, false},
    {"palette 2-bit with transparency", PNG_COLOR_TYPE_PALETTE, 2, false, true},
    {"palette 8-bit with transparency", PNG_COLOR_TYPE_PALETTE, 8, false, true},
    {"RGB 8-bit", PNG_COLOR_TYPE_RGB, 8, false, false},
    {"RGB 16-bit", PNG_COLOR_TYPE_RGB, 16, false, false},
    {"RGB 8-bit with a transparent key", PNG_COLOR_TYPE_RGB, 8, false, true},
    {"RGB 16-bit with a transparent key", PNG_COLOR_TYPE_RGB, 16, false, true},
    {"RGBA 8-bit", PNG_COLOR_TYPE_RGBA, 8, false, false},
    {"RGBA 16-bit", PNG_COLOR_TYPE_RGBA, 16, false, false},
    {"interlaced grey 1-bit", PNG_COLOR_TYPE_GRAY, 1, true, false},
    {"interlaced palette 4-bit with transparency", PNG_COLOR_TYPE_PALETTE, 4, true, true},
    {"interlaced RGBA 8-bit", PNG_COLOR_TYPE_RGBA, 8, true, false},
    {"interlaced RGB 16-bit", PNG_COLOR_TYPE_RGB, 16, true, false},
};

// A width of 13 makes the low depths end a row inside a byte: at 1 bit a row takes 2 bytes with 3
// bits unused, at 4 bits 7 bytes with half of one unused. An unpacking that ignores the row's end
// would shift the rows after it.
TEST_F(PngLoad, EveryColourTypeAndDepthLoadsAsItsRgbaPixelsTopRowFirst)
{
    for (const PngFormat& format : FORMATS) {
        SCOPED_TRACE(format.name);
        const graphics::Picture picture = graphics::pictureFor(format, 13, 7);
        ASSERT_TRUE(graphics::writePng("variant.png", picture, format));
        Tamo::Texture texture;
        ASSERT_TRUE(texture.load("variant.png"));
        ASSERT_EQ(texture.getWidth(), 13);
        ASSERT_EQ(texture.getHeight(), 7);
        const std::vector<Rgba> pixels = readTexture(texture);
        for (int i = 0; i < 13 * 7; ++i) {
            // The first wrong pixel ends the test, so one bad format gives one message and not 91,
            // and later formats are not tried. The index is turned back into a place: i = 20 is
            // pixel (7, 1).
            ASSERT_EQ(pixels[i], picture.pixels[i]) << "pixel (" << i % 13 << ", " << i / 13 << ")";
        }
    }
}

TEST_F(PngLoad, SizesThatAreNotPowersOfTwoKeepTheImagesOwnSize)
{
    const PngFormat rgba{"RGBA", PNG_COLOR_TYPE_RGBA, 8, false, false};
    // 1 x 1 is the smallest image, 3 x 200 is narrow and tall, and 257 is one past a power of two.
    // A texture padded to a larger size would fail the comparison of pixels or the reported size.
    for (auto [width, height] : {std::pair{1, 1}, {3, 200}, {257, 5}}) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        const graphics::Picture picture = graphics::pictureFor(rgba, width, height);
        ASSERT_TRUE(graphics::writePng("size.png", picture, rgba));
        Tamo::Texture texture;
        ASSERT_TRUE(texture.load("size.png"));
        EXPECT_EQ(texture.getWidth(), width);
        EXPECT_EQ(texture.getHeight(), height);
        EXPECT_EQ(readTexture(texture), picture.pixels);
    }
}

// A 20 x 13 image of alpha 0 but for two texels, in blocks of 8 x 8 texels, those at the
// right and bottom edges cut short: texel (10, 3) in the second block of the top row, texel
// (19, 12) in the last block.
TEST_F(PngLoad, ARectangleIsClearWhenEveryBlockItTouchesHasOnlyTexelsOfAlphaZero)
{
    const PngFormat rgba{"RGBA", PNG_COLOR_TYPE_RGBA, 8, false, false};
    // The colour is not zero, so a block can count as clear through its alpha alone.
    graphics::Picture picture{20, 13, std::vector<Rgba>(20 * 13, Rgba{200, 100, 50, 0})};
    // Texels are indexed by y * 20 + x, so this is number 70 and the next one 259, the last of
    // 260. Alpha 1 is the least visible value and must already spoil its block.
    picture.pixels[3 * 20 + 10].a = 1;
    picture.pixels[12 * 20 + 19].a = 255;
    ASSERT_TRUE(graphics::writePng("clear.png", picture, rgba));
    Tamo::Texture texture;
    ASSERT_TRUE(texture.load("clear.png"));
    struct Case {
        const char* name;
        int left, top, right, bottom;
        bool isClear;
    };
    // Right and bottom are exclusive: 0 to 8 stays in the first block, while 0 to 9 takes in
    // column 8 and with it the block holding texel (10, 3). That case is not clear although its
    // own texels all have alpha 0, as the answer is given by whole blocks. Empty rectangles and
    // those reaching outside the image are answered false as well.
    const Case cases[] = {
        {"a clear block", 0, 0, 8, 8, true},
        {"one texel into a block with a visible texel", 0, 0, 9, 8, false},
        {"the visible texel alone", 10, 3, 11, 4, false},
        {"the lower row of blocks, cut short", 0, 8, 16, 13, true},
        {"the last column of blocks, cut short", 16, 0, 20, 8, true},
        {"the last block", 16, 8, 20, 13, false},
        {"beyond the right edge", 0, 0, 21, 8, false},
        {"beyond the bottom edge", 0, 8, 8, 14, false},
        {"before the left edge", -1, 0, 8, 8, false},
        {"empty", 3, 3, 3, 5, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(texture.isClear(c.left, c.top, c.right, c.bottom), c.isClear) << c.name;
    }
    const PngFormat rgb{"RGB", PNG_COLOR_TYPE_RGB, 8, false, false};
    ASSERT_TRUE(graphics::writePng("opaque.png", graphics::pictureFor(rgb, 16, 16), rgb));
    // Loads into the texture that held the clear image, where this same rectangle was clear. An
    // answer left over from the earlier load would show here.
    ASSERT_TRUE(texture.load("opaque.png"));
    EXPECT_FALSE(texture.isClear(0, 0, 8, 8)) << "an image without transparency";
}

TEST_F(PngLoad, ALoadLeavesANewClampedNearestTextureWithoutMipmapsBound)
{
    const PngFormat rgb{"RGB", PNG_COLOR_TYPE_RGB, 8, false, false};
    ASSERT_TRUE(graphics::writePng("state.png", graphics::pictureFor(rgb, 6, 4), rgb));
    Tamo::Texture first;
    Tamo::Texture second;
    ASSERT_TRUE(first.load("state.png"));
    ASSERT_TRUE(second.load("state.png"));
    EXPECT_NE(first.getGLName(), second.getGLName());
    // The binding is checked before the parameters, because parameter() reads from the bound
    // texture and would otherwise describe some other object.
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(static_cast<GLuint>(bound), second.getGLName());
    EXPECT_EQ(parameter(GL_TEXTURE_WRAP_S), GL_CLAMP);
    EXPECT_EQ(parameter(GL_TEXTURE_WRAP_T), GL_CLAMP);
    // GL's default minifying filter uses mipmaps, and a texture with level 0 alone is incomplete
    // under it and would not be sampled.
    EXPECT_EQ(parameter(GL_TEXTURE_MIN_FILTER), GL_NEAREST);
    EXPECT_EQ(parameter(GL_TEXTURE_MAG_FILTER), GL_NEAREST);
    // The GL reports width 0 for a level that was never defined. Starting from -1 keeps a query
    // that wrote nothing from passing as that 0.
    GLint levelOneWidth = -1;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 1, GL_TEXTURE_WIDTH, &levelOneWidth);
    EXPECT_EQ(levelOneWidth, 0);
}

TEST_F(PngLoad, DestroyingATextureDeletesItsObject)
{
    const PngFormat rgb{"RGB", PNG_COLOR_TYPE_RGB, 8, false, false};
    ASSERT_TRUE(graphics::writePng("gone.png", graphics::pictureFor(rgb, 2, 2), rgb));
    // Kept outside the block so that the name can still be asked about once the texture's
    // destructor has run.
    GLuint name = 0;
    {
        Tamo::Texture texture;
        ASSERT_TRUE(texture.load("gone.png"));
        name = texture.getGLName();
        EXPECT_TRUE(glIsTexture(name));
    }
    EXPECT_FALSE(glIsTexture(name));
}

// One way to spoil a file: make receives the bytes of a valid PNG and returns those to write. A
// plain function pointer is enough because the lambdas in the table capture nothing.
struct BadFile {
    const char* name;
    std::vector<std::uint8_t> (*make)(const std::vector<std::uint8_t>& valid);
};

// Works on its own copy, so the valid bytes serve the next case too. XOR with a value other than
// zero is certain to change the byte, and at() throws if the position lies outside the file.
std::vector<std::uint8_t> flipped(std::vector<std::uint8_t> bytes, std::size_t at)
{
    bytes.at(at) ^= 0x5A;
    return bytes;
}

// The offsets follow the PNG layout. The signature takes 8 bytes; the header chunk has its length
// and type at 8 to 15, width and height at 16 to 23 and its checksum at 29 to 32, so a cut at 20
// loses the height. The end chunk is the last 12 bytes, with the image data's checksum in the 4
// before it; 30 and 40 bytes from the end thus reach into the data itself.
const BadFile BAD_FILES[] = {
    {"empty file", [](const auto&) { return std::vector<std::uint8_t>(); }},
    {"text file", [](const auto&) { return std::vector<std::uint8_t>{'h', 'e', 'l', 'l', 'o', '\n'}; }},
    {"signature only", [](const auto& v) { return std::vector<std::uint8_t>(v.begin(), v.begin() + 8); }},
    {"cut in the header", [](const auto& v) { return std::vector<std::uint8_t>(v.begin(), v.begin() + 20); }},
    {"cut in the image data", [](const auto& v) { return std::vector<std::uint8_t>(v.begin(), v.end() - 40); }},
    {"no end chunk", [](const auto& v) { return std::vector<std::uint8_t>(v.begin(), v.end() - 12); }},
    {"corrupt header checksum", [](const auto& v) { return flipped(v, 29); }},
    {"corrupt image data", [](const auto& v) { return flipped(v, v.size() - 30); }},
    {"header claiming 100000 x 100000",
     [](const auto& v) {
         auto bytes = v;
         graphics::setHeaderSize(bytes, 100000, 100000);
         return bytes;
     }},
    {"header claiming 0 x 0",
     [](const auto& v) {
         auto bytes = v;
         graphics::setHeaderSize(bytes, 0, 0);
         return bytes;
     }},
    {"header claiming the largest size",
     [](const auto& v) {
         auto bytes = v;
         // The largest side PNG allows, 2^31 - 1. Two such sides at 4 bytes a pixel come to just
         // under 2^64, more than a signed 64-bit count holds.
         graphics::setHeaderSize(bytes, 0x7FFFFFFF, 0x7FFFFFFF);
         return bytes;
     }},
};

TEST_F(PngLoad, AMissingBadOrOversizedFileFailsWithoutATextureObject)
{
    const PngFormat rgba{"RGBA", PNG_COLOR_TYPE_RGBA, 8, false, false};
    ASSERT_TRUE(graphics::writePng("valid.png", graphics::pictureFor(rgba, 40, 30), rgba));
    const std::vector<std::uint8_t> valid = graphics::readBytes("valid.png");
    // The table cuts up to 40 bytes off the end and reaches byte 29 from the start, which needs a
    // file comfortably longer than both.
    ASSERT_GT(valid.size(), 100u);
    Tamo::Texture missing;
    EXPECT_FALSE(missing.load("no-such-file.png"));
    EXPECT_EQ(missing.getGLName(), 0u);
    for (const BadFile& bad : BAD_FILES) {
        SCOPED_TRACE(bad.name);
        graphics::writeBytes("bad.png", bad.make(valid));
        // A new object each round, so the zeros below are what the failed load left and not the
        // remains of another case.
        Tamo::Texture texture;
        EXPECT_FALSE(texture.load("bad.png"));
        EXPECT_EQ(texture.getGLName(), 0u);
        EXPECT_EQ(texture.getWidth(), 0);
    }
}

}

namespace {

// What the load line says about a file that libpng read: its own message, or the size.
TEST_F(PngLoad, AFailedLoadSaysWhyInTheWordsOfTheSystemOrLibpng)
{
    const PngFormat rgba{"RGBA", PNG_COLOR_TYPE_RGBA, 8, false, false};
    ASSERT_TRUE(graphics::writePng("valid.png", graphics::pictureFor(rgba, 40, 30), rgba));
    std::vector<std::uint8_t> huge = graphics::readBytes("valid.png");
    graphics::setHeaderSize(huge, 100000, 100000);
    graphics::writeBytes("huge.png", huge);
    const std::string text = "hello, this is no image\n";
    graphics::writeBytes("text.png", std::vector<std::uint8_t>(text.begin(), text.end()));
    const std::pair<const char*, std::string> cases[] = {
        {"no-such-file.png", "No such file or directory"},
        {"text.png", "libpng: Not a PNG file"},
        {".", "it is a directory"},
        {"huge.png", "too large: 100000 x 100000 pixels"},
    };
    for (const auto& [file, reason] : cases) {
        SCOPED_TRACE(file);
        Tamo::Texture texture;
        EXPECT_FALSE(texture.load(file));
        // Compares the beginning alone, so the size message may go on to name its limits. The
        // whole text is printed on a mismatch.
        EXPECT_EQ(texture.getLoadError().compare(0, reason.size(), reason), 0) << texture.getLoadError();
    }
}

TEST_F(PngLoad, AFifoFailsAtOnceAsNoRegularFile)
{
    const rig::TemporaryDirectory directory;
    const std::string fifo = directory.path("fifo.png");
    Tamo::Texture texture;
    // Starts as true so that a load that never ran cannot pass for one that failed.
    bool isLoaded = true;
    // Opening a FIFO for reading normally blocks until a writer appears, so the load has to find
    // out what kind of file it has without waiting for one.
    EXPECT_TRUE(rig::returnsWithoutAWriter(fifo, [&] { isLoaded = texture.load(fifo.c_str()); }));
    EXPECT_FALSE(isLoaded);
    EXPECT_EQ(texture.getLoadError(), "it is not a regular file");
}

TEST_F(PngLoad, AnImageInMemoryLoadsAndReloadsFromTheSameBytes)
{
    const PngFormat palette{"palette", PNG_COLOR_TYPE_PALETTE, 4, false, true};
    const graphics::Picture picture = graphics::pictureFor(palette, 9, 5);
    ASSERT_TRUE(graphics::writePng("memory.png", picture, palette));
    const std::vector<std::uint8_t> bytes = graphics::readBytes("memory.png");
    // Declared after bytes and so destroyed before them: the buffer is still there at the reload
    // and for the rest of the texture's life.
    Tamo::Texture texture;
    ASSERT_TRUE(texture.loadMemory(bytes.data(), bytes.size()));
    EXPECT_EQ(readTexture(texture), picture.pixels);
    const GLuint first = texture.getGLName();
    ASSERT_TRUE(texture.reload());
    // A new name shows that the reload made another object, and the pixels below that it was
    // filled again from memory.
    EXPECT_NE(texture.getGLName(), first);
    EXPECT_EQ(texture.getWidth(), 9);
    EXPECT_EQ(readTexture(texture), picture.pixels);
}

}
