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

}
