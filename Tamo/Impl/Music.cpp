/*
 * Plays one piece through SDL_mixer and lets a three-valued state decide which commands reach the
 * mixer. Pausing needs a playing piece and resuming a paused one, while a command that doesn't fit
 * the state does nothing.
 */
#include "Impl/Music.h"

#include "Impl/LoadReport.h"

namespace Tamo {

Music::Music() : music_(nullptr), isLoop_(false), state_(State::STOPPED) {}

Music::~Music() { Mix_FreeMusic(music_); }

bool Music::load(const char* file, bool isLoop)
{
    isLoop_ = isLoop;
    music_ = Mix_LoadMUS(file);
    if (music_ == nullptr) {
        reportLoadFailure("music", file, openFailureOr(file, Mix_GetError()));
    }
    return music_ != nullptr;
}

void Music::play()
{
    if (state_ == State::PLAYING) {
        return;
    }
    state_ = State::PLAYING;
    // -1 repeats endlessly, 1 plays the piece once.
    Mix_PlayMusic(music_, isLoop_ ? -1 : 1);
}

void Music::stop()
{
    if (state_ == State::STOPPED) {
        return;
    }
    state_ = State::STOPPED;
    // SDL_mixer has one music stream for all pieces, so the check above keeps an already stopped
    // piece from halting another.
    Mix_HaltMusic();
}

void Music::pause()
{
    if (state_ != State::PLAYING) {
        return;
    }
    state_ = State::PAUSED;
    Mix_PauseMusic();
}

void Music::resume()
{
    if (state_ != State::PAUSED) {
        return;
    }
    state_ = State::PLAYING;
    Mix_ResumeMusic();
}

bool Music::isPlaying() { return state_ == State::PLAYING; }

}
