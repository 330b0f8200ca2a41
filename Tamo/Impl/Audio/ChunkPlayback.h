#ifndef TAMO_IMPL_AUDIO_CHUNKPLAYBACK_H
#define TAMO_IMPL_AUDIO_CHUNKPLAYBACK_H

#include <SDL_mixer.h>

namespace Tamo {

// Plays `chunk` once on a free channel at `volume` (0 ... 128). The desktop puts the volume on
// the chunk, so that the channel needs none of its own; Emscripten's SDL_mixer has no chunk
// volumes and takes the channel's.
void playChunk(Mix_Chunk* chunk, int volume);

// How SDL converts samples of `format`, `channels` and `rate` for the device the mixer opened:
// into a buffer of their size times `lengthMultiple`, of which it keeps their size times
// `lengthRatio`. False when the mixer is not open or converts otherwise.
struct DeviceConversion {
    int lengthMultiple;
    double lengthRatio;
};
bool findDeviceConversion(Uint16 format, Uint8 channels, int rate, DeviceConversion& conversion);

}

#endif
