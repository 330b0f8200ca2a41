#ifndef TAMO_IMPL_AUDIO_CHUNKPLAYBACK_H
#define TAMO_IMPL_AUDIO_CHUNKPLAYBACK_H

#include <SDL_mixer.h>

namespace Tamo {

// Plays `chunk` once on a free channel at `volume` (0 ... 128). The desktop puts the volume on
// the chunk, so that the channel needs none of its own; Emscripten's SDL_mixer has no chunk
// volumes and takes the channel's.
void playChunk(Mix_Chunk* chunk, int volume);

}

#endif
