#include "Impl/Audio/Sound.h"

#include "Impl/Audio/WaveCheck.h"
#include "Impl/Base/IntegerPart.h"
#include "Impl/Base/LoadReport.h"

#include <vector>

namespace Tamo {

namespace {

// An effect is held decoded in memory, so its samples get the cap of an image's decoded
// pixels (64 MiB), checked before they are read.
constexpr std::uint64_t SAMPLE_BYTES_MAX = std::uint64_t{64} * 1024 * 1024;

}

Sound::Sound() : chunk_(nullptr) {}

// The mixer halts every channel still playing the chunk before it frees it.
Sound::~Sound() { Mix_FreeChunk(chunk_); }

bool Sound::load(const char* file)
{
    const WaveCheck::OpenFile opened = WaveCheck::open(file);
    const WaveCheck check(opened.get());
    if (check.getVerdict() == WaveCheck::Verdict::UNSOUND) {
        reportLoadFailure("sound", file, check.getProblem());
        return false;
    }
    if (check.getDataSize() > SAMPLE_BYTES_MAX) {
        reportLoadFailure("sound", file,
                          "its " + std::to_string(check.getDataSize()) + " bytes of samples exceed the "
                              + std::to_string(SAMPLE_BYTES_MAX) + " a sound effect may hold");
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
    return chunk_ != nullptr;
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
    return chunk_ != nullptr;
}

void Sound::play(float level)
{
    // The level goes on the chunk, so the free channel that takes it needs no volume of its own.
    Mix_VolumeChunk(chunk_, integerPart(level * 128.0));
    Mix_PlayChannelTimed(-1, chunk_, 0, -1);
}

}
