// Screenshot files against a hostile directory: a disk that fills up mid-file and a link
// planted at the picture's name.
#include "Impl/Graphics/PngWriter.h"
#include "Impl/Graphics/PngImage.h"
#include "rig/Files.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int WIDTH = 128;
constexpr int HEIGHT = 96;

// Noise, which deflate cannot shrink: the file is some 37 KB, well beyond the size limits below.
std::vector<std::uint8_t> noisyPixels()
{
    std::vector<std::uint8_t> rgb(std::size_t(WIDTH) * HEIGHT * 3);
    std::uint32_t state = 12345;
    for (std::uint8_t& byte : rgb) {
        state = state * 1103515245u + 12345u;
        byte = static_cast<std::uint8_t>(state >> 24);
    }
    return rgb;
}

bool holdsThePixels(const std::string& fileName, const std::vector<std::uint8_t>& rgb)
{
    Tamo::PngImage image;
    if (!image.read(fileName.c_str(), 4096) || image.getWidth() != WIDTH || image.getHeight() != HEIGHT) {
        return false;
    }
    for (std::size_t i = 0; i < std::size_t(WIDTH) * HEIGHT; ++i) {
        for (std::size_t channel = 0; channel < 3; ++channel) {
            if (image.getPixels()[i * 4 + channel] != rgb[i * 3 + channel]) {
                return false;
            }
        }
    }
    return true;
}

enum class ChildWrite { WRITTEN, REFUSED, LOST };

// A disk that fills up after `bytes`: the child may write no file beyond that size, and the
// signal that would end it there is ignored, as a full disk gives only the write's error.
ChildWrite writeInChildWithFileSizeLimit(rlim_t bytes, const std::string& fileName)
{
    const pid_t child = fork();
    if (child == 0) {
        alarm(60);  // a hang ends the child, and the case fails
        const rlimit limit{bytes, bytes};
        std::signal(SIGXFSZ, SIG_IGN);
        const std::vector<std::uint8_t> rgb = noisyPixels();
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) {
            _exit(2);
        }
        _exit(Tamo::writePng(fileName, WIDTH, HEIGHT, rgb.data()) ? 0 : 1);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) > 1) {
        return ChildWrite::LOST;
    }
    return WEXITSTATUS(status) == 0 ? ChildWrite::WRITTEN : ChildWrite::REFUSED;
}

struct FullDiskCase {
    const char* name;
    rlim_t bytesLeft;
    bool hasEarlierFile;
};

void PrintTo(const FullDiskCase& c, std::ostream* out) { *out << c.name; }

const FullDiskCase FULL_DISK_CASES[] = {
    {"FullFromTheStart", 0, false},
    {"FullAfterAPage", 4096, false},
    {"FullAfterAPageOverAnEarlierPicture", 4096, true},
};

class FullDisk : public testing::TestWithParam<FullDiskCase> {};

TEST_P(FullDisk, LeavesNoCutOrEmptyPictureAndKeepsWhatHadTheName)
{
    const rig::TemporaryDirectory directory;
    const std::string fileName = directory.path("frame-1.png");
    if (GetParam().hasEarlierFile) {
        rig::writeFile(fileName, "an earlier picture");
    }
    ASSERT_EQ(writeInChildWithFileSizeLimit(GetParam().bytesLeft, fileName), ChildWrite::REFUSED);
    if (GetParam().hasEarlierFile) {
        EXPECT_EQ(directory.entries(), std::vector<std::string>{"frame-1.png"});
        EXPECT_EQ(rig::readFile(fileName), "an earlier picture");
    } else {
        EXPECT_EQ(directory.entries(), std::vector<std::string>{});
    }
}

INSTANTIATE_TEST_SUITE_P(PngWriter, FullDisk, testing::ValuesIn(FULL_DISK_CASES),
                         [](const testing::TestParamInfo<FullDiskCase>& info) { return std::string(info.param.name); });

// The same child with room to spare: the limit itself is not what fails the cases above.
TEST(PngWriter, AWriteWithRoomToSpareIsWholeAndLeavesNothingBeside)
{
    const rig::TemporaryDirectory directory;
    const std::string fileName = directory.path("frame-1.png");
    ASSERT_EQ(writeInChildWithFileSizeLimit(1 << 20, fileName), ChildWrite::WRITTEN);
    EXPECT_EQ(directory.entries(), std::vector<std::string>{"frame-1.png"});
    EXPECT_TRUE(holdsThePixels(fileName, noisyPixels()));
}

TEST(PngWriter, ALinkPlantedAtTheNameIsReplacedAndWhatItPointsToIsUntouched)
{
    const rig::TemporaryDirectory directory;
    const std::string victim = directory.path("victim");
    const std::string fileName = directory.path("frame-1.png");
    rig::writeFile(victim, "not to be overwritten");
    ASSERT_EQ(symlink(victim.c_str(), fileName.c_str()), 0);
    const std::vector<std::uint8_t> rgb = noisyPixels();
    ASSERT_TRUE(Tamo::writePng(fileName, WIDTH, HEIGHT, rgb.data()));
    EXPECT_EQ(rig::readFile(victim), "not to be overwritten");
    struct stat status {};
    ASSERT_EQ(lstat(fileName.c_str(), &status), 0);
    EXPECT_TRUE(S_ISREG(status.st_mode)) << "mode " << std::oct << status.st_mode;
    EXPECT_TRUE(holdsThePixels(fileName, rgb));
}

// As any picture a program saves: 0644 less the umask, whatever the umask keeps.
TEST(PngWriter, ThePictureIsReadableByAllLessTheUmask)
{
    const rig::TemporaryDirectory directory;
    const std::vector<std::uint8_t> rgb = noisyPixels();
    for (const mode_t mask : {mode_t(022), mode_t(077), mode_t(0)}) {
        SCOPED_TRACE(mask);
        const std::string fileName = directory.path("frame-" + std::to_string(mask) + ".png");
        const mode_t previous = umask(mask);
        const bool isWritten = Tamo::writePng(fileName, WIDTH, HEIGHT, rgb.data());
        umask(previous);
        ASSERT_TRUE(isWritten);
        struct stat status {};
        ASSERT_EQ(stat(fileName.c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, 0644 & ~mask);
    }
}

}
