#include "Impl/Audio/Sound.h"

#include "Impl/Audio/ChunkPlayback.h"
#include "Impl/Audio/EffectCheck.h"
#include "Impl/Audio/WaveCheck.h"
#include "Impl/Base/IntegerPart.h"
#include "Impl/Base/LoadReport.h"

#include <SDL_audio.h>
#include <climits>
#include <vector>

namespace Tamo {

namespace {

// An effect is held in memory, decoded and then converted for the device, so its samples get
// the cap of an image's decoded pixels (64 MiB) both ways: converted, as the mixer keeps them,
// and decoded, as it reads and converts them (a file of a high rate shrinks when converted).
constexpr std::uint64_t SAMPLE_BYTES_MAX = std::uint64_t{64} * 1024 * 1024;
// The mixer converts a whole effect in one buffer, whose size it counts in an int: beyond
// that the size wraps to a few bytes, which the samples then overrun.
constexpr std::uint64_t CONVERSION_BUFFER_MAX = INT_MAX;

struct Conversion {
    std::uint64_t bufferSize;
    std::uint64_t convertedSize;
};

// What the mixer makes of the decoded samples for the device it opened, the real one or a
// silent stand-in: a buffer of their size times SDL's len_mult, of which it keeps their size
// times len_ratio. A mixer that is not open converts nothing (and loads nothing either).
Conversion conversionFor(const WaveCheck::Decoded& decoded)
{
    DeviceConversion device{};
    if (!findDeviceConversion(decoded.sampleBytes == 1 ? AUDIO_U8 : AUDIO_S16LSB, static_cast<Uint8>(decoded.channels),
                              static_cast<int>(decoded.rate), device)) {
        return {decoded.size, decoded.size};
    }
    return {decoded.size * static_cast<unsigned>(device.lengthMultiple),
            static_cast<std::uint64_t>(static_cast<double>(decoded.size) * device.lengthRatio)};
}

// Why the mixer must not be given the samples, or empty when it may: both sizes are known
// from the headers, before a sample is read.
std::string conversionProblem(const WaveCheck::Decoded& decoded)
{
    const Conversion conversion = conversionFor(decoded);
    if (conversion.bufferSize > CONVERSION_BUFFER_MAX) {
        return "its samples need a conversion buffer of " + std::to_string(conversion.bufferSize)
            + " bytes, more than the mixer's sizes hold";
    }
    const std::uint64_t largerSize = conversion.convertedSize > decoded.size ? conversion.convertedSize : decoded.size;
    if (largerSize > SAMPLE_BYTES_MAX) {
        return "its samples take " + std::to_string(largerSize) + " bytes "
            + (largerSize == decoded.size ? "decoded" : "once converted for the device") + ", more than the "
            + std::to_string(SAMPLE_BYTES_MAX) + " a sound effect may hold";
    }
    return "";
}

}

Sound::Sound() : chunk_(nullptr), voiceHeader_{}, voiceChunk_(nullptr), milliseconds_(0) {}

// The mixer halts every channel still playing the chunk before it frees it; the voices, which
// play the voices' chunk, the manager halts first.
Sound::~Sound() { Mix_FreeChunk(chunk_); }

bool Sound::load(const char* file)
{
    RegularFile regular(file);
    if (regular.isOfAnotherKind()) {
        reportLoadFailure("sound", file, regular.getProblem());
        return false;
    }
    const WaveCheck::OpenFile opened = regular.takeStream();
    const WaveCheck check(opened.get());
    if (check.getVerdict() == WaveCheck::Verdict::UNSOUND) {
        reportLoadFailure("sound", file, check.getProblem());
        return false;
    }
    const std::string sizeProblem = check.getVerdict() == WaveCheck::Verdict::NOT_WAVE
        ? findOtherEffectProblem(file, opened.get(), conversionProblem)
        : conversionProblem(check.getDecoded());
    if (!sizeProblem.empty()) {
        reportLoadFailure("sound", file, sizeProblem);
        return false;
    }
    if (check.getVerdict() == WaveCheck::Verdict::CUT_SHORT) {
        return loadRepaired(check, opened.get(), file);
    }
    // The 1 hands the stream to the mixer, which closes it whether or not it decodes.
    chunk_ = Mix_LoadWAV_RW(SDL_RWFromFile(file, "rb"), 1);
    if (chunk_ == nullptr) {
        reportLoadFailure("sound", file, openFailureOr(file, Mix_GetError()));
    }
    return takeLoaded();
}

// A recording cut short keeps what it holds, as a player would expect of it; the mixer gets a
// copy whose data chunk says how much that is.
bool Sound::loadRepaired(const WaveCheck& check, std::FILE* file, const char* fileName)
{
    const std::vector<std::uint8_t> repaired = check.readRepaired(file);
    if (!repaired.empty()) {
        chunk_ = Mix_LoadWAV_RW(SDL_RWFromConstMem(repaired.data(), static_cast<int>(repaired.size())), 1);
    }
    if (chunk_ == nullptr) {
        reportLoadFailure("sound", fileName, repaired.empty() ? "its samples cannot be read" : Mix_GetError());
    }
    return takeLoaded();
}

bool Sound::takeLoaded()
{
    if (chunk_ != nullptr) {
        voiceChunk_ = makeVoiceChunk(chunk_, voiceHeader_);
        milliseconds_ = chunkMilliseconds(chunk_);
    }
    return chunk_ != nullptr;
}

void Sound::play(float level) { playChunk(chunk_, integerPart(level * 128.0)); }

bool Sound::playVoice(int channel, int loops)
{
    return voiceChunk_ != nullptr && Mix_PlayChannelTimed(channel, voiceChunk_, loops, -1) == channel;
}

}
