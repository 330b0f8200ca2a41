#ifndef TAMO_IMPL_AUDIO_MUSICFADES_H
#define TAMO_IMPL_AUDIO_MUSICFADES_H

#include <SDL_mixer.h>

namespace Tamo {

// Starts `music` for `loops`, fading in over `fadeMilliseconds` from `seconds` into it where
// its format can start there, on the platform's mixer.
void fadeInMusic(Mix_Music* music, int loops, int fadeMilliseconds, double seconds);

}

#endif
