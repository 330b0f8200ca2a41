#include "Impl/Audio/ChunkPlayback.h"

namespace Tamo {

// No free channel, no sound, as on the desktop.
void playChunk(Mix_Chunk* chunk, int volume)
{
    const int channel = Mix_PlayChannelTimed(-1, chunk, 0, -1);
    if (channel >= 0) {
        Mix_Volume(channel, volume);
    }
}

// Emscripten's SDL has no SDL_BuildAudioCVT: its mixer hands the samples to the browser, which
// resamples them as it plays, so they are held at their decoded size.
bool findDeviceConversion(Uint16, Uint8, int, DeviceConversion&) { return false; }

}
