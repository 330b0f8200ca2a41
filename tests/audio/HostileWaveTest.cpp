// WAVE files whose sizes or format lie, on the real mixer: the mixer is handed only files whose
// every chunk lies within them; an effect cut short keeps what it holds.
#include "audio/MixerSession.h"

#include "Impl/Audio/Sound.h"
#include "Impl/Audio/WaveCheck.h"
#include "rig/Files.h"
#include "rig/PeakMemory.h"
#include "rig/Reports.h"
#include "rig/StderrCapture.h"

#include <Tamo/MusicMgr.h>
#include <Tamo/SoundMgr.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <ostream>
#include <string>
#include <unistd.h>

namespace {

// data chunk declaring 0xFFFFFFF0 bytes and holding none, which made the music loader free a
// buffer twice.
const char* const EMPTY_HUGE_DATA =
    "52494646ffffffff57415645666d742010000000010001002256000044ac00000200100064617461f0ffffff";

// Puts the lowest byte first: 8000 is 0x1F40 and becomes 40 1F 00 00. With a count of 2 the upper
// half of the value is dropped, which suits the 16-bit fields of the format chunk.
std::string littleEndian(std::uint32_t value, int count = 4)
{
    std::string bytes;
    for (int i = 0; i < count; ++i) {
        bytes.push_back(static_cast<char>(value >> (8 * i)));
    }
    return bytes;
}

// The size is the true one, and no pad byte is added: a caller whose data has an odd size must
// append the pad byte itself, outside the chunk, because the declared size does not count it.
std::string chunk(const std::string& id, const std::string& data) { return id + littleEndian(data.size()) + data; }

// The defaults describe a consistent format, 16-bit mono PCM at 22,050 Hz with 2-byte blocks, so a
// case changes only the fields it is about.
struct Format {
    unsigned tag = 1;
    unsigned channels = 1;
    std::uint32_t rate = 22050;
    unsigned blockAlign = 2;
    unsigned bits = 16;
};

// Gives the 16 common bytes of a format chunk. The byte rate is derived, 22050 × 2 = 44100 by
// default, and wraps in 32 bits for the highest rate: 0xFFFFFFFF × 2 becomes 0xFFFFFFFE.
std::string formatFields(const Format& f)
{
    return littleEndian(f.tag, 2) + littleEndian(f.channels, 2) + littleEndian(f.rate)
        + littleEndian(f.rate * f.blockAlign) + littleEndian(f.blockAlign, 2) + littleEndian(f.bits, 2);
}

// The bytes step by 37 (0, 37, 74 and so on) and repeat only after 256, as 37 is odd. A copy that
// is shifted by a few bytes therefore differs, and a shorter run is always the beginning of a
// longer one, which the repair test relies on.
std::string samples(std::size_t size)
{
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<char>(i * 37);
    }
    return bytes;
}

// The RIFF size counts the four letters "WAVE" and the chunks, but not its own 8-byte header: an
// empty list of chunks declares 4 in a file of 12 bytes.
std::string riff(const std::string& chunks) { return "RIFF" + littleEndian(4 + chunks.size()) + "WAVE" + chunks; }

// A well-formed file but for the data chunk's declared size.
std::string waveDeclaring(std::uint32_t declared, std::size_t held, const Format& format = Format())
{
    // The data header is put together by hand because chunk() would declare the true size. The
    // RIFF size still matches the bytes held, so the data chunk's size is the only lie.
    return riff(chunk("fmt ", formatFields(format)) + "data" + littleEndian(declared) + samples(held));
}

// Takes the format as raw bytes so that a case can shorten or lengthen it; chunk() then declares
// whatever length results, such as 14 after a cut.
std::string wave(const std::string& format, std::size_t held)
{
    return riff(chunk("fmt ", format) + chunk("data", samples(held)));
}

// 4000 bytes are plenty of whole blocks, so a refusal comes from the format and not from a lack of
// samples.
std::string withFormat(const Format& format) { return wave(formatFields(format), 4000); }

// Takes a plain function pointer, so the lambdas passed to it can capture nothing.
Format formatWith(void (*change)(Format&))
{
    Format format;
    change(format);
    return format;
}

// The two outcomes are kept apart because an effect may be repaired or converted in ways the music
// loader does not allow: data cut short is a sound but never music.
struct Case {
    const char* name;
    std::string bytes;
    bool isSound;
    bool isMusic;
    // What the load report says; empty where the file loads.
    const char* soundReason;
    // What the music load report says, where the check itself refuses the file.
    const char* musicReason = "";
};

constexpr const char* NOT_FOR_THE_MUSIC_LOADER = "not ones the music loader reads";

// WAVE_FORMAT_EXTENSIBLE around 16-bit PCM: the 16 common bytes, 22 more bytes, 16 valid bits,
// the front centre channel and the PCM sub-format's GUID.
std::string extensiblePcmFields()
{
    // The 22 counts what follows it: 2 bytes of valid bits, 4 of channels and 16 of GUID. With its
    // own 2 bytes and the 16 common ones the chunk is 40 bytes long.
    return formatFields(formatWith([](Format& f) { f.tag = 0xFFFE; })) + littleEndian(22, 2) + littleEndian(16, 2)
        + littleEndian(4) + rig::bytesOfHex("0100000000001000800000aa00389b71");
}

// A test is named after its row's index, so a row inserted in the middle renumbers those after it.
// The texts are std::string because most hold zero bytes, which would end a C string early. In the
// row of 2,000 empty chunks, each one is 8 zero bytes: a four-byte name and a size of 0.
const Case CASES[] = {
    {"a sound file", wave(formatFields(Format()), 4000), true, true, ""},
    {"data declaring 0xFFFFFFF0 bytes and holding none", rig::bytesOfHex(EMPTY_HUGE_DATA), false, false,
     "holds no samples"},
    {"data declaring more than the file holds", waveDeclaring(8000, 3000), true, false, ""},
    {"data declaring 2 GB and holding a few bytes", waveDeclaring(0x80000000u, 1001), true, false, ""},
    {"data cut within a stereo sample", waveDeclaring(8000, 3001, formatWith([](Format& f) {
                                                          // Two channels of 16 bits make blocks of 4 bytes, so
                                                          // 3001 bytes hold 750 whole blocks and one byte
                                                          // over. The leftover byte must not make the load
                                                          // fail.
                                                          f.channels = 2;
                                                          f.blockAlign = 4;
                                                      })),
     true, false, ""},
    {"data declaring zero bytes", waveDeclaring(0, 0), false, false, "holds no samples"},
    {"data declaring zero bytes before more bytes", waveDeclaring(0, 400), false, false, "holds no samples"},
    {"data of less than one sample", waveDeclaring(1, 1), false, false, "holds no samples"},
    {"no data chunk", riff(chunk("fmt ", formatFields(Format()))), false, false, "no data chunk"},
    {"no format chunk", riff(chunk("data", samples(400))), false, false, "before any format chunk"},
    {"RIFF header only", riff(""), false, false, "no format chunk"},
    {"two format chunks",
     riff(chunk("fmt ", formatFields(Format())) + chunk("fmt ", formatFields(Format())) + chunk("data", samples(400))),
     false, false, "two format chunks"},
    {"format chunk of 14 bytes", wave(formatFields(Format()).substr(0, 14), 400), false, false, "has 14 bytes"},
    {"format chunk of 100000 bytes", wave(formatFields(Format()) + std::string(99984, '\0'), 400), false, false,
     "has 100000 bytes"},
    {"format chunk declaring 0xFFFFFFF0 bytes", riff("fmt " + littleEndian(0xFFFFFFF0u) + formatFields(Format())),
     false, false, "format chunk runs past the end"},
    {"no channels", withFormat(formatWith([](Format& f) { f.channels = 0; })), false, false, "0 channels"},
    {"65535 channels", withFormat(formatWith([](Format& f) { f.channels = 65535; })), false, false, "unusable format"},
    {"a rate of 0 Hz", withFormat(formatWith([](Format& f) { f.rate = 0; })), false, false, "0 Hz"},
    {"a rate of 1 Hz", withFormat(formatWith([](Format& f) { f.rate = 1; })), false, false, "1 Hz"},
    {"a rate of 0xFFFFFFFF Hz", withFormat(formatWith([](Format& f) { f.rate = 0xFFFFFFFFu; })), false, false,
     "unusable format"},
    {"blocks of 0 bytes", withFormat(formatWith([](Format& f) { f.blockAlign = 0; })), false, false,
     "blocks of 0 bytes"},
    {"blocks that do not fit the samples", withFormat(formatWith([](Format& f) { f.blockAlign = 3; })), false, false,
     "unusable format"},
    {"12-bit PCM", withFormat(formatWith([](Format& f) { f.bits = 12; })), false, false, "12 bits"},
    {"0-bit PCM", withFormat(formatWith([](Format& f) { f.bits = 0; })), false, false, "0 bits"},
    {"an encoding the mixer lacks (MPEG)", withFormat(formatWith([](Format& f) { f.tag = 0x55; })), false, false,
     "tag 85"},
    {"a chunk running past the end",
     riff(chunk("fmt ", formatFields(Format())) + "LIST" + littleEndian(5000) + "INFO" + chunk("data", samples(400))),
     false, false, "a chunk runs past the end"},
    {"an odd-sized chunk with its pad byte before the data",
     riff(chunk("fmt ", formatFields(Format())) + chunk("junk", "abc") + std::string(1, '\0')
          + chunk("data", samples(4000))),
     true, false, ""},
    {"a chunk of another name before the format chunk",
     riff(chunk("Fmt ", formatFields(Format())) + chunk("fmt ", formatFields(Format())) + chunk("data", samples(400))),
     true, false, ""},
    {"a LIST chunk before the format chunk",
     riff(chunk("LIST", "INFOname") + chunk("fmt ", formatFields(Format())) + chunk("data", samples(400))), true, true,
     ""},
    // Formats that SDL_mixer 1.2 would refuse only once it has read the whole file.
    {"float samples", withFormat(formatWith([](Format& f) {
         // The block size is changed along with the bits, 32 / 8 × 1 channel = 4, so that the
         // format is consistent and the tag alone is left to refuse.
         f.tag = 3;
         f.blockAlign = 4;
         f.bits = 32;
     })),
     false, false, "tag 3", "tag 3"},
    {"24-bit PCM", withFormat(formatWith([](Format& f) {
         // Here 3-byte blocks do fit the samples, unlike the earlier row with 3-byte blocks of
         // 16-bit samples, so the report must name the bits.
         f.blockAlign = 3;
         f.bits = 24;
     })),
     false, false, "24 bits", "24 bits"},
    {"32-bit PCM", withFormat(formatWith([](Format& f) {
         f.blockAlign = 4;
         f.bits = 32;
     })),
     false, false, "32 bits", "32 bits"},
    {"16-bit PCM in an extensible format chunk", wave(extensiblePcmFields(), 4000), true, false, "",
     NOT_FOR_THE_MUSIC_LOADER},
    // The repaired copy must keep the pad byte after an odd-sized format chunk.
    {"a format chunk of 17 bytes with its pad byte, data cut short",
     riff(chunk("fmt ", formatFields(Format()) + std::string(1, '\0')) + std::string(1, '\0') + "data"
          + littleEndian(8000) + samples(3000)),
     true, false, ""},
    {"2,000 empty chunks after the data",
     riff(chunk("fmt ", formatFields(Format())) + chunk("data", samples(4000)) + std::string(2000 * 8, '\0')), false,
     false, "more than 1024 chunks", "more than 1024 chunks"},
    {"an odd-sized chunk with its pad byte after the data",
     riff(chunk("fmt ", formatFields(Format())) + chunk("data", samples(4000)) + chunk("junk", "abc")
          + std::string(1, '\0')),
     true, true, ""},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Case.
// Without it a failure would dump the struct's raw bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class WaveFiles : public testing::TestWithParam<Case> {
protected:
    // The same file name serves all rows, so it is written anew before each test.
    void SetUp() override { rig::writeFile("case.wav", GetParam().bytes); }

private:
    rig::TemporaryDirectory directory_;
    rig::CurrentDirectory current_{directory_.path()};
};

TEST_P(WaveFiles, LoadAsASoundOnlyWhenSoundOrCutShort)
{
    audio::MixerSession session("waves.raw");
    // Started after the session is open, so that the text holds what the load prints and not what
    // opening the mixer might.
    rig::StderrCapture capture;
    EXPECT_EQ(session.audio().getSoundMgr()->loadSound(1, "case.wav"), GetParam().isSound);
    const std::string reason = GetParam().soundReason;
    // Files that load have an empty reason, and nothing is asked of the captured text for them.
    if (!reason.empty()) {
        EXPECT_NE(capture.text().find(rig::loadLineHead("sound", "case.wav")), std::string::npos) << capture.text();
        EXPECT_NE(capture.text().find(reason), std::string::npos) << capture.text();
    }
}

TEST_P(WaveFiles, LoadAsMusicOnlyWhenEveryChunkIsWhole)
{
    audio::MixerSession session("waves.raw");
    rig::StderrCapture capture;
    EXPECT_EQ(session.audio().getMusicMgr()->loadMusic(1, "case.wav", true), GetParam().isMusic);
    if (!GetParam().isMusic) {
        EXPECT_NE(capture.text().find(rig::loadLineHead("music", "case.wav")), std::string::npos) << capture.text();
        // An empty musicReason is found at position 0 of any text, so for those rows just the head
        // of the report is checked and the wording of the reason is left open.
        EXPECT_NE(capture.text().find(GetParam().musicReason), std::string::npos) << capture.text();
    }
}

// The rows' names contain spaces and punctuation, which GoogleTest does not accept in test names;
// the index does instead.
INSTANTIATE_TEST_SUITE_P(Table, WaveFiles, testing::ValuesIn(CASES),
                         [](const testing::TestParamInfo<Case>& info) { return std::to_string(info.index); });

// The format chunk as it is, with its pad byte after an odd size, and the whole blocks held.
struct CutShortCase {
    const char* name;
    std::string formatChunk;
    // Both in bytes: what follows the data header, and the part of it that makes whole blocks.
    std::size_t held;
    std::size_t kept;
};

// The stereo row holds 1003 bytes, or 250 blocks of 4 and 3 bytes over, and keeps 1000. The mono
// row holds 1001, or 500 blocks of 2 and one over, and keeps 1000 as well.
const CutShortCase CUT_SHORT_CASES[] = {
    {"Stereo", chunk("fmt ", formatFields(formatWith([](Format& f) {
                         f.channels = 2;
                         f.blockAlign = 4;
                     }))),
     1003, 1000},
    {"FormatChunkOf17Bytes", chunk("fmt ", formatFields(Format()) + std::string(1, '\0')) + std::string(1, '\0'), 1001,
     1000},
};

void PrintTo(const CutShortCase& c, std::ostream* out) { *out << c.name; }

class CutShortWave : public testing::TestWithParam<CutShortCase> {};

TEST_P(CutShortWave, IsRepairedToTheWholeFileOfWhatItHolds)
{
    const CutShortCase& c = GetParam();
    const std::string cut = riff(c.formatChunk + "data" + littleEndian(0xFFFFFFF0u) + samples(c.held));
    // The stream reads straight from the string's buffer, so the string must outlive it. It is
    // opened for reading only, which is why casting away const does no harm.
    std::FILE* file = fmemopen(const_cast<char*>(cut.data()), cut.size(), "rb");
    ASSERT_NE(file, nullptr);
    const Tamo::WaveCheck check(file);
    EXPECT_EQ(check.getVerdict(), Tamo::WaveCheck::Verdict::CUT_SHORT);
    EXPECT_EQ(check.getDataSize(), c.kept);
    // The check is given the stream again to fetch the samples, so the stream can be closed only
    // after this call.
    const std::vector<std::uint8_t> repaired = check.readRepaired(file);
    std::fclose(file);
    // The whole file is compared: the RIFF size and the data size must both be corrected to the
    // kept bytes, the format chunk must be unchanged with its pad byte, and the samples must be
    // the first ones.
    EXPECT_EQ(std::string(repaired.begin(), repaired.end()), riff(c.formatChunk + chunk("data", samples(c.kept))));
}

INSTANTIATE_TEST_SUITE_P(Wave, CutShortWave, testing::ValuesIn(CUT_SHORT_CASES),
                         [](const testing::TestParamInfo<CutShortCase>& info) { return std::string(info.param.name); });

// What the mixer decodes each encoding to, before it converts the samples for the device:
// 8-bit PCM stays one byte a sample, every other encoding becomes two; a block cut short
// counts whole.
struct DecodedCase {
    const char* name;
    Format format;
    std::size_t held;
    unsigned sampleBytes;
    std::uint64_t size;
};

void PrintTo(const DecodedCase& c, std::ostream* out) { *out << c.name; }

constexpr unsigned A_LAW = 6;
constexpr unsigned MU_LAW = 7;
constexpr unsigned MS_ADPCM = 2;
constexpr unsigned IMA_ADPCM = 0x11;

const DecodedCase DECODED_CASES[] = {
    {"EightBitPcm", {1, 1, 22050, 1, 8}, 1000, 1, 1000},
    {"SixteenBitPcmInStereo", {1, 2, 22050, 4, 16}, 1000, 2, 1000},
    {"ALaw", {A_LAW, 1, 8000, 1, 8}, 1000, 2, 2000},
    {"MuLawInStereo", {MU_LAW, 2, 8000, 2, 8}, 1000, 2, 2000},
    {"ALawInStereoWithItsLastBlockCutShort", {A_LAW, 2, 8000, 2, 8}, 1001, 2, 2004},
    // 505 samples a block of 256 bytes: its header's and two in each of the other 252 bytes.
    {"ImaAdpcm", {IMA_ADPCM, 1, 22050, 256, 4}, 512, 2, 2 * 505 * 2},
    // 500 samples a block of 256 bytes: its header's two and two in each of the other 249.
    {"MsAdpcm", {MS_ADPCM, 1, 22050, 256, 4}, 512, 2, 2 * 500 * 2},
};

class DecodedWave : public testing::TestWithParam<DecodedCase> {};

TEST_P(DecodedWave, HasTheSizeOfTheSamplesAsTheMixerDecodesThem)
{
    const DecodedCase& c = GetParam();
    const std::string bytes = wave(formatFields(c.format), c.held);
    std::FILE* file = fmemopen(const_cast<char*>(bytes.data()), bytes.size(), "rb");
    ASSERT_NE(file, nullptr);
    const Tamo::WaveCheck check(file);
    std::fclose(file);
    ASSERT_EQ(check.getVerdict(), Tamo::WaveCheck::Verdict::SOUND) << check.getProblem();
    EXPECT_EQ(check.getDecoded().sampleBytes, c.sampleBytes);
    EXPECT_EQ(check.getDecoded().channels, c.format.channels);
    EXPECT_EQ(check.getDecoded().rate, c.format.rate);
    EXPECT_EQ(check.getDecoded().size, c.size);
}

INSTANTIATE_TEST_SUITE_P(Wave, DecodedWave, testing::ValuesIn(DECODED_CASES),
                         [](const testing::TestParamInfo<DecodedCase>& info) { return std::string(info.param.name); });

// A file whose data chunk declares `declared` bytes, of which the first `held` are really
// there: the rest of the file is a hole that takes no disk space.
void writeSparseWave(const char* fileName, std::uint32_t declared, off_t held,
                     const std::string& format = formatFields(Format()))
{
    // The RIFF size counts this header alone and not the held bytes that follow. Such files are
    // still expected to load below, so the data chunk is what the outcome depends on.
    const std::string header = riff(chunk("fmt ", format) + "data" + littleEndian(declared));
    rig::writeFile(fileName, header);
    const int fd = open(fileName, O_WRONLY);
    // A fatal assertion leaves just this helper, not the test that called it; the test goes on to
    // its own checks.
    ASSERT_GE(fd, 0);
    // Extending the file this way makes the held bytes read as zeros, so even a 1 GiB file is
    // quick to make.
    ASSERT_EQ(ftruncate(fd, static_cast<off_t>(header.size()) + held), 0);
    close(fd);
}

// The child opens a mixer of its own, after the fork.
long long peakOfLoadingSound(const char* fileName, bool isLoadExpected)
{
    std::unique_ptr<audio::MixerSession> session;
    // The session is opened in the first step and the load runs in the second, so the mixer's own
    // memory stays out of the growth. The pointer is declared outside both so that the session is
    // still open during the load.
    return rig::peakMemoryGrowth([&] { session = std::make_unique<audio::MixerSession>("memory.raw"); },
                                 [&] {
                                     Tamo::Sound sound;
                                     if (sound.load(fileName) != isLoadExpected) {
                                         // Leaves the child at once, without running the exit
                                         // handlers or flushing the buffers it inherited. The
                                         // caller sees the unexpected outcome as a negative
                                         // growth, which its ASSERT_GE catches.
                                         _exit(3);
                                     }
                                 });
}

// Loads in the test's own process with a session that lasts for this call; memory is not measured
// here.
bool loadsAsMusic(const char* fileName)
{
    audio::MixerSession session{"memory.raw"};
    return session.audio().getMusicMgr()->loadMusic(1, fileName, true);
}

class WaveMemory : public testing::Test {
    rig::TemporaryDirectory directory_;
    rig::CurrentDirectory current_{directory_.path()};
};

// Sanitizers add memory of their own, hence the wider bound. In an ordinary build 8 MiB is well
// below the smallest file refused here, 20,000,000 bytes, so reading one whole would show.
constexpr long long SMALL_GROWTH = (rig::IS_SANITIZED ? 64 : 8) * rig::MIB;

TEST_F(WaveMemory, AnEffectDeclaring2GBInA1GBFileIsRefusedBeforeItIsRead)
{
    // Being cut short does not excuse the size: the 1 GiB really held is far above the limit for
    // an effect. The music loader refuses the file for another reason, since its data chunk is not
    // whole.
    writeSparseWave("memory.wav", 0x80000000u, 1024 * rig::MIB);
    const long long growth = peakOfLoadingSound("memory.wav", false);
    ASSERT_GE(growth, 0) << "loaded, or not measured";
    EXPECT_LT(growth, SMALL_GROWTH);
    EXPECT_FALSE(loadsAsMusic("memory.wav"));
}

TEST_F(WaveMemory, AnEffectOfMoreThan64MiBOfSamplesIsRefusedBeforeItIsRead)
{
    // One 16-bit sample over the limit: 67,108,864 + 2 bytes. All of them are held, so the file is
    // whole and size is the sole ground for refusal.
    constexpr std::uint32_t OVER = 64 * rig::MIB + 2;
    writeSparseWave("memory.wav", OVER, OVER);
    const long long growth = peakOfLoadingSound("memory.wav", false);
    ASSERT_GE(growth, 0) << "loaded, or not measured";
    EXPECT_LT(growth, SMALL_GROWTH);
    // The limit is for effects only; the same file is acceptable as music.
    EXPECT_TRUE(loadsAsMusic("memory.wav"));
}

struct Effect {
    const char* name;
    std::uint32_t declared;
    off_t held;
};

class EffectMemory : public WaveMemory, public testing::WithParamInterface<Effect> {};

// The mixer keeps 16 MiB: 8 MiB of mono samples at its own rate, made stereo.
TEST_P(EffectMemory, TakesASmallMultipleOfTheSamplesItKeeps)
{
    writeSparseWave("memory.wav", GetParam().declared, GetParam().held);
    const long long growth = peakOfLoadingSound("memory.wav", true);
    ASSERT_GE(growth, 0) << "not loaded, or not measured";
    constexpr long long KEPT = 16 * rig::MIB;
    // The lower bound shows that the measurement works: a load that kept its samples cannot have
    // grown by less than their size.
    EXPECT_GT(growth, KEPT);
    // 48 MiB in an ordinary build. The effect cut short has to fit the same bound, so its repair
    // may not pile up further copies of the samples.
    EXPECT_LT(growth, rig::IS_SANITIZED ? 8 * KEPT : 3 * KEPT);
}

INSTANTIATE_TEST_SUITE_P(WaveMemory, EffectMemory,
                         testing::Values(Effect{"whole", 8 * rig::MIB, 8 * rig::MIB},
                                         Effect{"cut short", 0xFFFFFFF0u, 8 * rig::MIB}),
                         [](const testing::TestParamInfo<Effect>& info) {
                             // "cut short" has a space, which a test name may not contain.
                             return std::string(info.param.name) == "whole" ? "Whole" : "CutShort";
                         });

// Mono samples at 4 kHz, which the mixer converts to its 22,050 Hz stereo device.
Format eightBitMono4kHz()
{
    return formatWith([](Format& f) {
        f.rate = 4000;
        f.blockAlign = 1;
        f.bits = 8;
    });
}

// IMA ADPCM blocks of 256 bytes a channel, each 505 samples a channel: 1,010 bytes decoded.
std::string imaAdpcmFields(unsigned channels, std::uint32_t rate)
{
    // Each channel's 256 bytes begin with a 4-byte header that carries one sample; the other 252
    // bytes hold two 4-bit samples each, and 1 + 504 = 505. The two extra fields are the length of
    // the extension, 2 bytes, and that sample count.
    Format format{0x11, channels, rate, 256 * channels, 4};
    return formatFields(format) + littleEndian(2, 2) + littleEndian(505, 2);
}

struct OversizedEffect {
    const char* name;
    std::string format;
    // Used as both the declared and the held size, so these files are whole and cannot be refused
    // as cut short.
    std::uint32_t size;
    const char* reason;
};

// The two rows that expect this would exceed the cap as well: 88,593 blocks of ADPCM decode to
// 89,478,930 bytes. That they must report this reason shows that the mixer's sizes are judged
// before the cap.
constexpr const char* BEYOND_THE_MIXER = "more than the mixer's sizes hold";
// An effect can exceed the cap only after conversion. 20,000,000 bytes of 8-bit mono at 4 kHz
// become 20,000,000 × 5.5125 × 4 = 441,000,000 bytes, and 33 MiB of 16-bit mono become 66 MiB in
// stereo.
constexpr const char* BEYOND_THE_CAP = "a sound effect may hold";

// The mixer converts a whole effect in one buffer of the decoded size times SDL's len_mult,
// counted in an int: the first two wrap to a few bytes that the samples then overrun.
const OversizedEffect OVERSIZED_EFFECTS[] = {
    {"EightBitWrapping", formatFields(eightBitMono4kHz()), 44739243, BEYOND_THE_MIXER},
    {"ImaAdpcmWrapping", imaAdpcmFields(1, 4000), 88593 * 256, BEYOND_THE_MIXER},
    {"EightBitOf20MB", formatFields(eightBitMono4kHz()), 20000000, BEYOND_THE_CAP},
    {"SixteenBitOf33MiBMadeStereo", formatFields(Format()), 33 * rig::MIB, BEYOND_THE_CAP},
    // 20 MiB of ADPCM decode to 79 MiB, which shrink to 18 MiB at the device's rate.
    {"ImaAdpcmAt96kHzOf20MiB", imaAdpcmFields(2, 96000), 20 * rig::MIB, BEYOND_THE_CAP},
    // 40 MiB of A-law decode to 80 MiB, which shrink to 37 MiB at the device's rate.
    {"ALawAt96kHzOf40MiB", formatFields({A_LAW, 1, 96000, 1, 8}), 40 * rig::MIB, BEYOND_THE_CAP},
};

void PrintTo(const OversizedEffect& e, std::ostream* out) { *out << e.name; }

class OversizedEffectMemory : public WaveMemory, public testing::WithParamInterface<OversizedEffect> {};

// The cap is on the samples as the mixer decodes them and as it keeps them, converted for the
// device, and the conversion buffer must fit the mixer's sizes: all are judged before the
// file is read.
TEST_P(OversizedEffectMemory, IsRefusedBeforeItIsRead)
{
    writeSparseWave("memory.wav", GetParam().size, GetParam().size, GetParam().format);
    rig::StderrCapture capture;
    const long long growth = peakOfLoadingSound("memory.wav", false);
    // A child that crashed on an overrun buffer would also end up here, as a negative growth.
    ASSERT_GE(growth, 0) << "loaded, crashed or not measured";
    EXPECT_LT(growth, SMALL_GROWTH);
    // Loaded once more in this process, where no mixer session is open: the refusal must hold here
    // too, with its reason in the captured text.
    Tamo::Sound sound;
    EXPECT_FALSE(sound.load("memory.wav"));
    EXPECT_NE(capture.text().find(GetParam().reason), std::string::npos) << capture.text();
}

INSTANTIATE_TEST_SUITE_P(WaveMemory, OversizedEffectMemory, testing::ValuesIn(OVERSIZED_EFFECTS),
                         [](const testing::TestParamInfo<OversizedEffect>& info) {
                             return std::string(info.param.name);
                         });

}
