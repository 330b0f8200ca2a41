#ifndef TAMO_IMPL_AUDIO_SOUND_H
#define TAMO_IMPL_AUDIO_SOUND_H

#include <SDL_mixer.h>

#include <cstdio>

namespace Tamo {

class WaveCheck;

// One sound effect, loaded whole into memory as a mixer chunk, which it owns.
class Sound {
public:
    Sound();
    ~Sound();
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    bool load(const char* file);
    // Plays the sound once on the first free channel at `level` (0 ... 1 is silence to full).
    void play(float level);

private:
    bool loadRepaired(const WaveCheck& check, std::FILE* file, const char* fileName);

    Mix_Chunk* chunk_;
};

}

#endif
