#include "Impl/Audio/ChunkPlayback.h"

#include "Impl/Base/IntegerPart.h"

#include <cmath>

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

// Emscripten's panning places the sound between the speakers and leaves its level alone: the
// level goes to the channel's volume, the power of both sides together.
void setVoiceLevel(int channel, float left, float right)
{
    Mix_Volume(channel, integerPart(std::sqrt(left * left + right * right) * 128.0));
    Mix_SetPanning(channel, static_cast<Uint8>(integerPart(left * 255.0)),
                   static_cast<Uint8>(integerPart(right * 255.0)));
}

// Emscripten's channel fade throws: the voice sounds on at its level until the voices halt it.
void fadeOutChannel(int, int) {}

// Emscripten's SDL has no SDL_BuildAudioCVT: its mixer hands the samples to the browser, which
// resamples them as it plays, so they are held at their decoded size.
bool findDeviceConversion(Uint16, Uint8, int, DeviceConversion&) { return false; }

}
