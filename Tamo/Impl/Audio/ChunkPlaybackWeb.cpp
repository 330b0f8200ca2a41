#include "Impl/Audio/ChunkPlayback.h"

#include "Impl/Base/IntegerPart.h"

#include <cmath>

// web/tamo-library.js.
extern "C" {
void tamo_place_channel(int channel, double azimuth);
void tamo_allocate_channels(int count);
void tamo_fade_channel(int channel, int milliseconds);
}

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

// The browser's panner places the sound between the speakers and leaves its level alone: the
// level goes to the channel's volume, the power of both sides together, and the sides' share
// to the place, from -90 degrees (left) to 90, which the panner's equal-power law turns back
// into the same two levels. Emscripten's SDL makes a sound's panner as the sound starts (and
// again as it resumes) and its Mix_SetPanning places only the one there is, so the page keeps
// the place for the channel.
void setVoiceLevel(int channel, float left, float right)
{
    constexpr double QUARTER_TURN = 1.5707963267948966;
    Mix_Volume(channel, integerPart(std::sqrt(left * left + right * right) * 128.0));
    tamo_place_channel(channel, 2.0 * std::atan2(right, left) - QUARTER_TURN);
}

int mixerLoops(int loops) { return loops == 0 ? 0 : -1; }

// Emscripten's SDL_mixer makes all its channels anew when it gets more, and the sounds on the
// old ones would sound on where nothing can stop them.
void allocateChannels(int count) { tamo_allocate_channels(count); }

// Emscripten's channel fade throws: the page lets the sound's gain fall.
void fadeOutChannel(int channel, int milliseconds) { tamo_fade_channel(channel, milliseconds); }

// Emscripten's SDL has no SDL_BuildAudioCVT: its mixer hands the samples to the browser, which
// resamples them as it plays, so they are held at their decoded size.
bool findDeviceConversion(Uint16, Uint8, int, DeviceConversion&) { return false; }

}
