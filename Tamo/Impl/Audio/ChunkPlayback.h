#ifndef TAMO_IMPL_AUDIO_CHUNKPLAYBACK_H
#define TAMO_IMPL_AUDIO_CHUNKPLAYBACK_H

#include <SDL_mixer.h>

namespace Tamo {

// Plays `chunk` once on a free channel at `volume` (0 ... 128). The desktop puts the volume on
// the chunk, so that the channel needs none of its own; Emscripten's SDL_mixer has no chunk
// volumes and takes the channel's.
void playChunk(Mix_Chunk* chunk, int volume);

// A chunk that plays the samples of `chunk` at the full level, whatever level playChunk gives
// the chunk: on the desktop `header`, filled in over the same samples, which stay `chunk`'s;
// on the web `chunk` itself, where levels are the channels'. The mixer must be done with it
// (its channels halted) before `chunk` is freed.
Mix_Chunk* makeVoiceChunk(Mix_Chunk* chunk, Mix_Chunk& header);
// How long `chunk` plays once, in milliseconds, on the device the mixer opened; 0 where that
// is not known.
double chunkMilliseconds(const Mix_Chunk* chunk);
// The level of a voice's channel, each side 0 ... 1.
void setVoiceLevel(int channel, float left, float right);
// The plays after the first that the mixer gives a voice asked for `loops` of them (-1 for
// ever): `loops` itself on the desktop; for ever on the web for any count above 0, where
// Emscripten's SDL_mixer loops either never or for ever.
int mixerLoops(int loops);
// Gives the mixer `count` channels; the sounds that play on those that stay sound on.
void allocateChannels(int count);
// Lets `channel` fall to silence over `milliseconds`, where the mixer can; the voices halt it
// when that time is over in any case.
void fadeOutChannel(int channel, int milliseconds);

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
