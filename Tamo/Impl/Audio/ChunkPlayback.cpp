/*
 * Starts sound effects on the mixer and works out how samples change size for its open device.
 */
#include "Impl/Audio/ChunkPlayback.h"

#include <SDL_audio.h>

namespace Tamo {

void playChunk(Mix_Chunk* chunk, int volume)
{
    Mix_VolumeChunk(chunk, volume);
    Mix_PlayChannelTimed(-1, chunk, 0, -1);
}

bool findDeviceConversion(Uint16 format, Uint8 channels, int rate, DeviceConversion& conversion)
{
    int deviceRate = 0;
    Uint16 deviceFormat = 0;
    int deviceChannels = 0;
    SDL_AudioCVT cvt{};
    // SDL_BuildAudioCVT gives 0 when no conversion is needed and -1 on failure; both return false
    // and leave `conversion` untouched.
    if (Mix_QuerySpec(&deviceRate, &deviceFormat, &deviceChannels) == 0
        || SDL_BuildAudioCVT(&cvt, format, channels, rate, deviceFormat, static_cast<Uint8>(deviceChannels), deviceRate)
            <= 0) {
        return false;
    }
    conversion = {cvt.len_mult, cvt.len_ratio};
    return true;
}

}
