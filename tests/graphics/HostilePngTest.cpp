// PNG files made to exhaust memory: loading them stays within a small multiple of the image.
#include "TestPng.h"

#include "Impl/Graphics/PngImage.h"
#include "rig/Files.h"
#include "rig/PeakMemory.h"

#include <gtest/gtest.h>
#include <png.h>

namespace {

constexpr int SIDE_MAX = 16384;

// A 4 x 4 image followed by a chunk that declares 0x7F000000 bytes and holds eleven.
const char* const HUGE_TEXT_CHUNK = "89504e470d0a1a0a0000000d4948445200000004000000040802000000269309297f000000"
                                    "744558745469746c650068656c6c6f";
constexpr std::size_t CHUNK_TYPE_AT = 37;

// The files each test writes go into a new directory.
class HostilePng : public testing::Test {
    rig::TemporaryDirectory directory_;
    rig::CurrentDirectory current_{directory_.path()};
};

class HugeChunk : public HostilePng, public testing::WithParamInterface<const char*> {};

TEST_P(HugeChunk, IsRefusedWithoutTakingItsDeclaredSize)
{
    std::string bytes = rig::bytesOfHex(HUGE_TEXT_CHUNK);
    ASSERT_EQ(bytes.size(), 52u);
    bytes.replace(CHUNK_TYPE_AT, 4, GetParam());
    rig::writeFile("huge-chunk.png", bytes);
    Tamo::PngImage image;
    EXPECT_FALSE(image.read("huge-chunk.png", SIDE_MAX));
    const long long growth = rig::peakMemoryGrowth([] {
        Tamo::PngImage inChild;
        inChild.read("huge-chunk.png", SIDE_MAX);
    });
    ASSERT_GE(growth, 0) << "not measured";
    EXPECT_LT(growth, (rig::IS_SANITIZED ? 48 : 8) * rig::MIB);
}

// The chunks whose data libpng would read whole for the decoder to ignore.
INSTANTIATE_TEST_SUITE_P(AncillaryTypes, HugeChunk,
                         testing::Values("tEXt", "zTXt", "iTXt", "sPLT", "sCAL", "iCCP", "eXIf", "prVt"));

// Large chunks that do exist are passed over: the image loads as if they were not there.
class LargeChunks : public HostilePng {};

TEST_F(LargeChunks, AreSkippedAndTheImageStillLoads)
{
    const graphics::PngFormat rgba{"RGBA", PNG_COLOR_TYPE_RGBA, 8, false, false};
    const graphics::Picture picture = graphics::pictureFor(rgba, 5, 3);
    ASSERT_TRUE(graphics::writePng("plain.png", picture, rgba));
    std::vector<std::uint8_t> bytes = graphics::readBytes("plain.png");
    std::vector<std::uint8_t> text(6 * rig::MIB, 'a');
    text[5] = 0;
    graphics::insertChunkAfterHeader(bytes, "tEXt", text);
    graphics::insertChunkAfterHeader(bytes, "zTXt", {'k', 0, 0, 0x78, 0x9c});
    graphics::writeBytes("with-chunks.png", bytes);
    Tamo::PngImage image;
    ASSERT_TRUE(image.read("with-chunks.png", SIDE_MAX));
    ASSERT_EQ(image.getWidth(), 5);
    ASSERT_EQ(image.getHeight(), 3);
    EXPECT_TRUE(std::equal(picture.pixels.begin(), picture.pixels.end(),
                           reinterpret_cast<const graphics::Rgba*>(image.getPixels())));
    const long long growth = rig::peakMemoryGrowth([] {
        Tamo::PngImage inChild;
        inChild.read("with-chunks.png", SIDE_MAX);
    });
    ASSERT_GE(growth, 0) << "not measured";
    EXPECT_LT(growth, (rig::IS_SANITIZED ? 48 : 4) * rig::MIB);
}

// The decoded image itself is the one large allocation.
class LargeImage : public HostilePng {};

TEST_F(LargeImage, TakesLittleMoreThanItsDecodedSize)
{
    const graphics::PngFormat rgb{"RGB 16-bit interlaced", PNG_COLOR_TYPE_RGB, 16, true, false};
    ASSERT_TRUE(graphics::writePng("large.png", graphics::pictureFor(rgb, 2048, 1024), rgb));
    constexpr long long DECODED = 2048LL * 1024 * 4;
    const long long growth = rig::peakMemoryGrowth([] {
        Tamo::PngImage inChild;
        if (!inChild.read("large.png", SIDE_MAX)) {
            _exit(3);
        }
    });
    ASSERT_GE(growth, 0) << "not read or not measured";
    EXPECT_GT(growth, DECODED);
    EXPECT_LT(growth, rig::IS_SANITIZED ? 4 * DECODED + 48 * rig::MIB : 2 * DECODED + 4 * rig::MIB);
}

}
