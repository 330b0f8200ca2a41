/*
 * Plays sounds through SDL_mixer on the desktop: a one-shot takes its volume from its chunk, while
 * a voice reads the same samples through its own header and takes its level from its channel's
 * panning.
 */
#include "Impl/Audio/ChunkPlayback.h"

#include "Impl/Base/IntegerPart.h"

#include <SDL_audio.h>

namespace Tamo {

void playChunk(Mix_Chunk* chunk, int volume)
{
    // The mixer reads this as it mixes, so a new volume also changes earlier plays of `chunk`
    // still sounding.
    Mix_VolumeChunk(chunk, volume);
    Mix_PlayChannelTimed(-1, chunk, 0, -1);
}

Mix_Chunk* makeVoiceChunk(Mix_Chunk* chunk, Mix_Chunk& header)
{
    // Not allocated: the samples are freed with `chunk`, never with the header.
    header = {0, chunk->abuf, chunk->alen, MIX_MAX_VOLUME};
    return &header;
}

double chunkMilliseconds(const Mix_Chunk* chunk)
{
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    if (Mix_QuerySpec(&rate, &format, &channels) == 0 || rate <= 0 || channels <= 0) {
        return 0;
    }
    // The low byte of an SDL format is its bits per sample: 0x8010 gives 16, so 2 bytes.
    const int sampleBytes = (format & 0xFF) / 8;
    const double bytesPerSecond = static_cast<double>(rate) * channels * sampleBytes;
    // At 44100 Hz, 16-bit stereo, 176400 bytes last a second, so 88200 give 500.
    return chunk->alen * 1000.0 / bytesPerSecond;
}

// The mixer's panning effect scales each side by its 0 ... 255; at 255 on both it is removed.
void setVoiceLevel(int channel, float left, float right)
{
    Mix_SetPanning(channel, static_cast<Uint8>(integerPart(left * 255.0 + 0.5)),
                   static_cast<Uint8>(integerPart(right * 255.0 + 0.5)));
}

int mixerLoops(int loops) { return loops; }

void allocateChannels(int count) { Mix_AllocateChannels(count); }

void fadeOutChannel(int channel, int milliseconds) { Mix_FadeOutChannel(channel, milliseconds); }

bool findDeviceConversion(Uint16 format, Uint8 channels, int rate, DeviceConversion& conversion)
{
    int deviceRate = 0;
    Uint16 deviceFormat = 0;
    int deviceChannels = 0;
    SDL_AudioCVT cvt{};
    if (Mix_QuerySpec(&deviceRate, &deviceFormat, &deviceChannels) == 0
        || SDL_BuildAudioCVT(&cvt, format, channels, rate, deviceFormat, static_cast<Uint8>(deviceChannels), deviceRate)
            <= 0) {
        // SDL gives 0 when no conversion is needed and -1 when none is possible; either leaves
        // `conversion` untouched.
        return false;
    }
    conversion = {cvt.len_mult, cvt.len_ratio};
    return true;
}

}
