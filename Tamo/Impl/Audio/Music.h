#ifndef TAMO_IMPL_AUDIO_MUSIC_H
#define TAMO_IMPL_AUDIO_MUSIC_H

#include <SDL_mixer.h>

#include <cstdio>

namespace Tamo {

// One music piece, streamed by the mixer while it plays; it owns its mixer music.
// Its state records what the library last commanded, not what the mixer is doing: a piece
// played once that has reached its end still reads PLAYING.
class Music {
public:
    enum class State { PLAYING, PAUSED, STOPPED };

    Music();
    ~Music();
    Music(const Music&) = delete;
    Music& operator=(const Music&) = delete;

    bool load(const char* file, bool isLoop);
    // Each command does nothing when it does not apply to the current state.
    void play();
    // Fading in over `fadeMilliseconds` from `seconds` in, where the format can start there.
    void play(int fadeMilliseconds, double seconds);
    // Fades out; the piece plays until the caller stops it.
    void fadeOut(int fadeMilliseconds);
    void stop();
    void pause();
    void resume();
    bool isPlaying();

private:
    static bool isRefusedWave(const char* file, std::FILE* stream);

    Mix_Music* music_;
    bool isLoop_;
    State state_;
};

}

#endif
