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
    // Plays it on `channel`, `loops` more times (-1 for ever), at the full level whatever
    // play last set: the channel's effects give a voice its level. False when it does not play.
    bool playVoice(int channel, int loops);
    // How long it plays once; 0 where that is not known, or it did not load.
    double getMilliseconds() const { return milliseconds_; }

private:
    bool loadRepaired(const WaveCheck& check, std::FILE* file, const char* fileName);

    // Sets the voices' chunk and the length, once the chunk has loaded.
    bool takeLoaded();

    Mix_Chunk* chunk_;
    Mix_Chunk voiceHeader_;
    Mix_Chunk* voiceChunk_;
    double milliseconds_;
};

}

#endif
