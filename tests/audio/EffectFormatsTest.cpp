// Effects in the mixer's other formats, on the real mixer: each loads, and a file whose decoded
// size lies beyond the effects' cap, or that makes the mixer's loader misbehave, is refused
// before the mixer decodes it.
#include "audio/MixerSession.h"

#include "Impl/Audio/Sound.h"
#include "rig/CaseNames.h"
#include "rig/Files.h"
#include "rig/PeakMemory.h"
#include "rig/StderrCapture.h"

#include <Tamo/MusicMgr.h>
#include <Tamo/SoundMgr.h>

#include <FLAC/stream_encoder.h>
#include <gtest/gtest.h>
#include <vorbis/vorbisenc.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// --- Files made here, of the formats' own encoders or byte by byte.

void writePages(ogg_stream_state& stream, std::ofstream& out, bool isFlush)
{
    ogg_page page;
    while (isFlush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
        out.write(reinterpret_cast<const char*>(page.header), page.header_len);
        out.write(reinterpret_cast<const char*>(page.body), page.body_len);
    }
}

void encodeBlocks(vorbis_dsp_state& dsp, vorbis_block& block, ogg_stream_state& stream, std::ofstream& out)
{
    ogg_packet packet;
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
        vorbis_analysis(&block, nullptr);
        vorbis_bitrate_addblock(&block);
        while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
            ogg_stream_packetin(&stream, &packet);
            writePages(stream, out, false);
        }
    }
}

// Silence at 8 kHz in mono at the lowest quality, as `sox -n -r 8000 -c 1 -C 0 x.ogg trim 0 N`
// writes it: 10 s of it takes a few kilobytes.
void writeSilentOgg(const char* fileName, int seconds)
{
    constexpr long RATE = 8000;
    std::ofstream out(fileName, std::ios::binary);
    vorbis_info info;
    vorbis_info_init(&info);
    ASSERT_EQ(vorbis_encode_init_vbr(&info, 1, RATE, 0.0f), 0);
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);
    ogg_packet headers[3];
    vorbis_analysis_headerout(&dsp, &comment, &headers[0], &headers[1], &headers[2]);
    for (ogg_packet& header : headers) {
        ogg_stream_packetin(&stream, &header);
    }
    writePages(stream, out, true);
    constexpr int FRAMES = 4000;
    for (long done = 0; done < RATE * seconds; done += FRAMES) {
        float** buffer = vorbis_analysis_buffer(&dsp, FRAMES);
        std::fill(buffer[0], buffer[0] + FRAMES, 0.0f);
        vorbis_analysis_wrote(&dsp, FRAMES);
        encodeBlocks(dsp, block, stream, out);
    }
    vorbis_analysis_wrote(&dsp, 0);
    encodeBlocks(dsp, block, stream, out);
    writePages(stream, out, true);
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
}

FLAC__StreamEncoderWriteStatus writeFlacBytes(const FLAC__StreamEncoder*, const FLAC__byte bytes[], size_t size,
                                              uint32_t, uint32_t, void* out)
{
    static_cast<std::ofstream*>(out)->write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(size));
    return FLAC__STREAM_ENCODER_WRITE_STATUS_OK;
}

// 16-bit stereo frames of a tone whose STREAMINFO declares `declared` samples: written
// without seeking back, the encoder leaves the number it was told at the start.
void writeFlac(const char* fileName, unsigned frames, FLAC__uint64 declared)
{
    std::ofstream out(fileName, std::ios::binary);
    FLAC__StreamEncoder* encoder = FLAC__stream_encoder_new();
    FLAC__stream_encoder_set_channels(encoder, 2);
    FLAC__stream_encoder_set_bits_per_sample(encoder, 16);
    FLAC__stream_encoder_set_sample_rate(encoder, 22050);
    FLAC__stream_encoder_set_total_samples_estimate(encoder, declared);
    ASSERT_EQ(FLAC__stream_encoder_init_stream(encoder, writeFlacBytes, nullptr, nullptr, nullptr, &out),
              FLAC__STREAM_ENCODER_INIT_STATUS_OK);
    std::vector<FLAC__int32> samples(std::size_t{frames} * 2);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<FLAC__int32>((i / 2 % 50) * 400);
    }
    FLAC__stream_encoder_process_interleaved(encoder, samples.data(), frames);
    FLAC__stream_encoder_finish(encoder);
    FLAC__stream_encoder_delete(encoder);
}

std::string bigEndian(std::uint32_t value, int count)
{
    std::string bytes;
    for (int i = count - 1; i >= 0; --i) {
        bytes.push_back(static_cast<char>(value >> (8 * i)));
    }
    return bytes;
}

std::string littleEndian(std::uint32_t value, int count)
{
    std::string bytes;
    for (int i = 0; i < count; ++i) {
        bytes.push_back(static_cast<char>(value >> (8 * i)));
    }
    return bytes;
}

// Mono 16-bit AIFF at 22050 Hz (the 80-bit rate below) declaring `frames` and holding `held`
// bytes of samples.
std::string aiff(std::uint32_t frames, std::size_t held)
{
    const std::string rate22050 = bigEndian(0x400DAC44, 4) + std::string(6, '\0');
    const std::string common =
        "COMM" + bigEndian(18, 4) + bigEndian(1, 2) + bigEndian(frames, 4) + bigEndian(16, 2) + rate22050;
    const std::string sound =
        "SSND" + bigEndian(static_cast<std::uint32_t>(8 + held), 4) + std::string(8, '\0') + std::string(held, '\x10');
    return "FORM" + bigEndian(static_cast<std::uint32_t>(4 + common.size() + sound.size()), 4) + "AIFF" + common
        + sound;
}

const std::string VOC_HEADER = std::string("Creative Voice File\x1a", 20) + littleEndian(26, 2)
    + littleEndian(0x010A, 2) + littleEndian(0x1129, 2);

// An 8-bit sound block at 22050 Hz (rate code 211) declaring `declared` bytes of samples.
std::string vocSound(std::uint32_t declared, std::size_t held)
{
    return "\x01" + littleEndian(declared + 2, 3) + "\xd3" + std::string(1, '\0') + std::string(held, '\x80');
}

// The largest silence a block gives: 64 KiB of samples from 7 bytes.
std::string vocSilences(int count)
{
    std::string blocks;
    for (int i = 0; i < count; ++i) {
        blocks += "\x03" + littleEndian(3, 3) + littleEndian(0xFFFF, 2) + "\xd3";
    }
    return blocks;
}

void writeBytes(const char* fileName, const std::string& bytes) { rig::writeFile(fileName, bytes); }

// --- The tests.

class EffectFormats : public testing::Test {
protected:
    rig::TemporaryDirectory directory_;
    rig::CurrentDirectory current_{directory_.path()};
};

// The child opens a mixer of its own, after the fork.
long long peakOfRefusingSound(const char* fileName)
{
    std::unique_ptr<audio::MixerSession> session;
    return rig::peakMemoryGrowth([&] { session = std::make_unique<audio::MixerSession>("memory.raw"); },
                                 [&] {
                                     Tamo::Sound sound;
                                     if (sound.load(fileName)) {
                                         _exit(3);
                                     }
                                 });
}

constexpr long long SMALL_GROWTH = (rig::IS_SANITIZED ? 64 : 8) * rig::MIB;

std::string refusalOf(const char* fileName)
{
    audio::MixerSession session("formats.raw");
    const rig::StderrCapture errors;
    EXPECT_FALSE(session.audio().getSoundMgr()->loadSound(1, fileName));
    return errors.text();
}

// An hour of it decodes to 230 MB at the device's rate; a quarter of an hour, 79 MB, is
// enough to pass the cap of 64 MiB.
TEST_F(EffectFormats, AQuarterOfAnHourOfOggSilenceIsRefusedBeforeItIsDecoded)
{
    writeSilentOgg("bomb.ogg", 15 * 60);
    const long long growth = peakOfRefusingSound("bomb.ogg");
    ASSERT_GE(growth, 0) << "loaded, or not measured";
    EXPECT_LT(growth, SMALL_GROWTH);
    EXPECT_EQ(refusalOf("bomb.ogg"),
              "Tamo: cannot load sound \"bomb.ogg\" from " + directory_.path()
                  + ": its samples take 79380000 bytes once converted for the device, more than the 67108864 a "
                    "sound effect may hold\n");
}

TEST_F(EffectFormats, AVocFileOfSilenceBlocksPastTheCapIsRefusedBeforeItIsDecoded)
{
    writeBytes("bomb.voc", VOC_HEADER + vocSound(100, 100) + vocSilences(1100));
    const long long growth = peakOfRefusingSound("bomb.voc");
    ASSERT_GE(growth, 0) << "loaded, or not measured";
    EXPECT_LT(growth, SMALL_GROWTH);
}

struct Hostile {
    const char* name;
    const char* fileName;
    void (*write)(const char* fileName);
    const char* problem;
};

class HostileEffects : public EffectFormats, public testing::WithParamInterface<Hostile> {};

// Each refusal is one line that says why; without it, the mixer overruns its buffer, loses
// memory, or holds gigabytes.
TEST_P(HostileEffects, AreRefusedWithTheirReason)
{
    GetParam().write(GetParam().fileName);
    const std::string line = refusalOf(GetParam().fileName);
    EXPECT_NE(line.find(GetParam().problem), std::string::npos) << line;
    EXPECT_EQ(line.find('\n'), line.size() - 1) << line;
}

INSTANTIATE_TEST_SUITE_P(
    EffectFormats, HostileEffects,
    testing::Values(
        Hostile{"flac frames past their streaminfo", "long.flac", [](const char* f) { writeFlac(f, 20000, 4096); },
                "frames do not hold the 4096 samples"},
        Hostile{"flac frames short of their streaminfo", "short.flac", [](const char* f) { writeFlac(f, 4096, 20000); },
                "frames do not hold the 20000 samples"},
        Hostile{"flac of unknown length", "unknown.flac", [](const char* f) { writeFlac(f, 4096, 0); },
                "does not say how many samples"},
        Hostile{"aiff samples past the end", "short.aiff", [](const char* f) { writeBytes(f, aiff(100000, 1000)); },
                "run past the end of the file"},
        Hostile{"aiff of no samples", "empty.aiff", [](const char* f) { writeBytes(f, aiff(0, 0)); },
                "holds no samples"},
        // An 8SVX file's chunks in an AIFF file end no walk of the mixer's, whose next chunk
        // then leads back to itself for ever.
        Hostile{"aiff of 8svx chunks", "mixed.aiff",
                [](const char* f) {
                    writeBytes(f,
                               "FORM" + bigEndian(100, 4) + "AIFFVHDR" + bigEndian(20, 4) + std::string(12, '\0')
                                   + bigEndian(8000, 2) + std::string(6, '\0') + "BODY" + bigEndian(8, 4)
                                   + std::string(8, '\x80') + "COMT" + bigEndian(0xFFFFFFF8u, 4)
                                   + std::string(40, '\xff'));
                },
                "one of its chunks runs past the end of the file"},
        Hostile{"aiff past the cap", "huge.aiff",
                [](const char* f) { writeBytes(f, aiff(20 * 1024 * 1024, 40 * 1024 * 1024)); },
                "a sound effect may hold"},
        Hostile{"voc samples past the end", "short.voc",
                [](const char* f) { writeBytes(f, VOC_HEADER + vocSound(100000, 1000)); }, "past the end of the file"},
        Hostile{"voc block cut short after its length", "cut.voc",
                [](const char* f) { writeBytes(f, VOC_HEADER + vocSound(100, 100) + "\x01" + littleEndian(50, 3)); },
                "a block of type 1 is cut short"},
        Hostile{"voc blocks after its terminator", "after.voc",
                [](const char* f) { writeBytes(f, VOC_HEADER + vocSound(100, 100) + '\0' + vocSound(5000, 5000)); },
                "more follows the block that ends it"},
        // A stereo extended block's rate of 256, then a silence of another rate, which the
        // mixer scales by 256 less the first.
        Hostile{"voc silence scaled by a rate of 256", "zero.voc",
                [](const char* f) {
                    writeBytes(f,
                               VOC_HEADER + "\x08" + littleEndian(4, 3) + littleEndian(256, 2) + std::string(1, '\0')
                                   + "\x01" + "\x03" + littleEndian(3, 3) + littleEndian(100, 2) + "\xd3");
                },
                "would have the mixer divide by zero"},
        // A mono extended block before any sound block: the mixer divides its rate by the
        // channels it has, none yet.
        Hostile{"voc mono extended block first", "mono.voc",
                [](const char* f) {
                    writeBytes(f,
                               VOC_HEADER + "\x08" + littleEndian(4, 3) + littleEndian(42, 2) + std::string(2, '\0')
                                   + vocSound(8, 6));
                },
                "would have the mixer divide by zero"},
        Hostile{"voc block shorter than its header", "tiny.voc",
                [](const char* f) { writeBytes(f, VOC_HEADER + "\x01" + littleEndian(1, 3) + "\xd3" + '\0'); },
                "not plain 8-bit samples"}),
    rig::nameOfCase<Hostile>);

// A chunk whose length, added to its position in 32 bits, leads back to itself: the mixer's
// music loader walked it for ever.
TEST_F(EffectFormats, AnAiffChunkRunningPastTheEndIsRefusedAsMusic)
{
    writeBytes("loop.aiff",
               "FORM" + bigEndian(100, 4) + "AIFFCOMT" + bigEndian(0xFFFFFFF8u, 4) + std::string(40, '\xff'));
    audio::MixerSession session("formats.raw");
    const rig::StderrCapture errors;
    EXPECT_FALSE(session.audio().getMusicMgr()->loadMusic(1, "loop.aiff", true));
    EXPECT_NE(errors.text().find("one of its chunks runs past the end of the file"), std::string::npos)
        << errors.text();
}

struct Format {
    const char* name;
    const char* fileName;
};

class Formats : public EffectFormats, public testing::WithParamInterface<Format> {
protected:
    std::string path() const { return std::string(TAMO_AUDIO_TEST_DATA) + "/" + GetParam().fileName; }
};

TEST_P(Formats, LoadAsEffects)
{
    audio::MixerSession session("formats.raw");
    EXPECT_TRUE(session.audio().getSoundMgr()->loadSound(1, path().c_str()));
}

INSTANTIATE_TEST_SUITE_P(EffectFormats, Formats,
                         testing::Values(Format{"ogg", "tone.ogg"}, Format{"flac", "tone.flac"},
                                         Format{"aiff", "tone.aiff"}, Format{"voc", "tone.voc"}),
                         rig::nameOfCase<Format>);

}
