/*
 * Loads one piece of music and passes commands to the mixer, holding each back unless the piece's
 * own state allows it. Loading opens the file once to check its kind, then its WAVE and IFF
 * structure, and only a file that passes goes to the mixer. Stopping is the one way back to
 * STOPPED, so a piece that has run out or faded out must be stopped before it can be played again.
 */
#include "Impl/Audio/Music.h"

#include "Impl/Audio/EffectCheck.h"
#include "Impl/Audio/MusicFades.h"
#include "Impl/Audio/WaveCheck.h"
#include "Impl/Base/LoadReport.h"

namespace Tamo {

Music::Music() : music_(nullptr), isLoop_(false), state_(State::STOPPED) {}

Music::~Music() { Mix_FreeMusic(music_); }

bool Music::load(const char* file, bool isLoop)
{
    isLoop_ = isLoop;
    RegularFile regular(file);
    if (regular.isOfAnotherKind()) {
        reportLoadFailure("music", file, regular.getProblem());
        return false;
    }
    const RegularFile::Stream stream = regular.takeStream();
    if (isRefusedWave(file, stream.get())) {
        return false;
    }
    const std::string iffProblem = findIffMusicProblem(stream.get());
    if (!iffProblem.empty()) {
        reportLoadFailure("music", file, iffProblem);
        return false;
    }
    // The mixer opens the file again by its path; the stream above served only the checks and
    // closes on return.
    music_ = Mix_LoadMUS(file);
    if (music_ == nullptr) {
        reportLoadFailure("music", file, openFailureOr(file, Mix_GetError()));
    }
    return music_ != nullptr;
}

// The mixer streams music from the file and cannot be handed a repaired copy that it would
// free, so a WAVE file cut short is refused like any other that is not sound.
bool Music::isRefusedWave(const char* file, std::FILE* stream)
{
    const WaveCheck check(stream);
    using Verdict = WaveCheck::Verdict;
    const Verdict verdict = check.getVerdict();
    // A file that is not WAVE at all gets no problem here, so loading goes on to the IFF check.
    const char* problem = verdict == Verdict::UNSOUND ? check.getProblem().c_str()
        : verdict == Verdict::CUT_SHORT               ? "its data chunk runs past the end of the file"
        : verdict == Verdict::SOUND && !check.suitsMusicLoader()
        ? "its chunks or format are not ones the music loader reads"
        : nullptr;
    if (problem != nullptr) {
        reportLoadFailure("music", file, problem);
    }
    return problem != nullptr;
}

void Music::play()
{
    // A paused piece passes this test and starts again from its beginning; only resume continues
    // it where it was.
    if (state_ == State::PLAYING) {
        return;
    }
    state_ = State::PLAYING;
    // -1 repeats endlessly, 1 plays the piece once.
    Mix_PlayMusic(music_, isLoop_ ? -1 : 1);
}

void Music::play(int fadeMilliseconds, double seconds)
{
    if (state_ == State::PLAYING) {
        return;
    }
    state_ = State::PLAYING;
    fadeInMusic(music_, isLoop_ ? -1 : 1, fadeMilliseconds, seconds);
}

void Music::fadeOut(int fadeMilliseconds)
{
    if (state_ == State::PLAYING) {
        Mix_FadeOutMusic(fadeMilliseconds);
    }
}

void Music::stop()
{
    // The mixer has a single music channel, so without this test a piece already stopped would
    // halt another that is playing.
    if (state_ == State::STOPPED) {
        return;
    }
    state_ = State::STOPPED;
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
