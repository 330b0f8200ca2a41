#include "Impl/Audio/MusicFades.h"

namespace Tamo {

namespace {

// The mixer's position is a time for Ogg Vorbis and MP3 and a pattern for tracker modules;
// asked of another format, it fails and plays nothing.
bool canStartWithin(const Mix_Music* music)
{
    switch (Mix_GetMusicType(music)) {
    case MUS_OGG:
    case MUS_MP3:
    case MUS_MP3_MAD:
    case MUS_MOD:
    case MUS_MODPLUG:
        return true;
    default:
        return false;
    }
}

}

void fadeInMusic(Mix_Music* music, int loops, int fadeMilliseconds, double seconds)
{
    if (seconds > 0 && canStartWithin(music)) {
        Mix_FadeInMusicPos(music, loops, fadeMilliseconds, seconds);
    } else {
        Mix_FadeInMusic(music, loops, fadeMilliseconds);
    }
}

}
