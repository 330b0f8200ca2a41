#include "Impl/Audio/MusicFades.h"

namespace Tamo {

// Emscripten's mixer plays a piece from its beginning at its level at once: it has no fade-in
// and no position (its Mix_FadeInMusicPos is Mix_PlayMusic), and no Mix_GetMusicType.
void fadeInMusic(Mix_Music* music, int loops, int, double) { Mix_PlayMusic(music, loops); }

}
