#include "Impl/Sound.h"

#include "Impl/IntegerPart.h"
#include "Impl/LoadReport.h"

namespace Tamo {

Sound::Sound() : chunk_(nullptr) {}

// The mixer halts every channel still playing the chunk before it frees it.
Sound::~Sound() { Mix_FreeChunk(chunk_); }

bool Sound::load(const char* file)
{
    // The 1 hands the stream to the mixer, which closes it whether or not it decodes.
    chunk_ = Mix_LoadWAV_RW(SDL_RWFromFile(file, "rb"), 1);
    if (chunk_ == nullptr) {
        reportLoadFailure("sound", file, openFailureOr(file, Mix_GetError()));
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
