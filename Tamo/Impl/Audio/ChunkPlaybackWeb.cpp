#include "Impl/Audio/ChunkPlayback.h"

#include "Impl/Base/IntegerPart.h"

#include <algorithm>

namespace Tamo {

// No free channel, no sound, as on the desktop.
void playChunk(Mix_Chunk* chunk, int volume)
{
    const int channel = Mix_PlayChannelTimed(-1, chunk, 0, -1);
    if (channel >= 0) {
        Mix_Volume(channel, volume);
    }
}

// Emscripten's chunks are the browser's sounds, known by number: there is no header to copy,
// and no chunk volume to keep away from.
Mix_Chunk* makeVoiceChunk(Mix_Chunk* chunk, Mix_Chunk&) { return chunk; }

// The browser keeps the length to itself.
double chunkMilliseconds(const Mix_Chunk*) { return 0; }

// Emscripten's mixer has no panning: the louder side's level is the channel's.
void setVoiceLevel(int channel, float left, float right)
{
    Mix_Volume(channel, integerPart(std::max(left, right) * 128.0));
}

// Emscripten's SDL has no SDL_BuildAudioCVT: its mixer hands the samples to the browser, which
// resamples them as it plays, so they are held at their decoded size.
bool findDeviceConversion(Uint16, Uint8, int, DeviceConversion&) { return false; }

}
