#include "Impl/Audio/ChunkPlayback.h"

namespace Tamo {

void playChunk(Mix_Chunk* chunk, int volume)
{
    Mix_VolumeChunk(chunk, volume);
    Mix_PlayChannelTimed(-1, chunk, 0, -1);
}

}
