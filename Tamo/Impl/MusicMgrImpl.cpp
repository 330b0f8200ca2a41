/*
 * Keeps the loaded pieces under their ids and drives the one that plays, with its volume, its
 * fades and the change to a next piece. Starting a piece goes through stopMusic first, which drops
 * the recorded answer, the fade and the pending change along with the old piece. A fade-out is
 * handed to the Music and its end noted on clock_; passFrame moves that clock, stops the piece
 * when the end is reached and starts the pending one. currentMusic_ is a plain pointer into
 * musics_, so it must be cleared before its entry goes.
 */
#include "Impl/MusicMgrImpl.h"

#include "Impl/Audio/Music.h"
#include "Impl/AudioMgrImpl.h"
#include "Impl/Base/IntegerPart.h"
#include "Impl/Base/Precondition.h"

#include <SDL_mixer.h>

namespace Tamo {

namespace {

constexpr const char16_t* UNREGISTERED = u"i != musics_.end() && \"指定されたIDは登録されていません。\"";

}

MusicMgrImpl::MusicMgrImpl(AudioMgrImpl* audioMgr)
    : audioMgr_(audioMgr), currentMusic_(nullptr), musicVolume_(1.0f), clock_(0)
{
}

// The device is closed by now, which has halted the stream; the pieces are only freed.
MusicMgrImpl::~MusicMgrImpl() = default;

bool MusicMgrImpl::loadMusic(int id, const char* file, bool isLoop)
{
    const std::shared_ptr<Music> pMusic =
        loadEntry<Music>([file, isLoop](Music& music) { return music.load(file, isLoop); });
    // The report names the check as games have always read it.
    const bool isNew =
        TAMO_CHECK(insertEntry(musics_, id, pMusic),
                   u"musics_.insert(Musics::value_type(id, pMusic)).second && \"指定されたIDは登録済みです。\"",
                   duplicateIdGloss(id, file).c_str());
    // pMusic may be null and is still handed to insertEntry, so the result needs both a new id and
    // a loaded piece.
    return isNew && pMusic != nullptr;
}

void MusicMgrImpl::releaseMusic(int id)
{
    const auto i = musics_.find(id);
    if (!TAMO_CHECK(i != musics_.end(), UNREGISTERED, unregisteredIdGloss(id).c_str())) {
        return;
    }
    // The current piece must not outlive its entry: later commands would reach a freed Music.
    if (i->second.get() == currentMusic_) {
        stopMusic();
    }
    // A fade-out under way goes on; only its successor is dropped, so passFrame then ends it in
    // silence.
    if (change_ && change_->id == id) {
        change_.reset();
    }
    musics_.erase(i);
}

void MusicMgrImpl::playMusic(int id)
{
    // Stopping comes before the lookup, so an unknown id leaves silence and not the old piece.
    stopMusic();
    const auto i = musics_.find(id);
    if (!TAMO_CHECK(i != musics_.end(), UNREGISTERED, unregisteredIdGloss(id).c_str())) {
        return;
    }
    currentMusic_ = i->second.get();
    if (currentMusic_ != nullptr) {
        applyVolume();
        currentMusic_->play();
    }
}

void MusicMgrImpl::stopMusic()
{
    recordedAnswer_.reset();
    forgetFade();
    if (currentMusic_ != nullptr) {
        currentMusic_->stop();
        currentMusic_ = nullptr;
    }
}

void MusicMgrImpl::pauseMusic()
{
    recordedAnswer_.reset();
    if (currentMusic_ != nullptr) {
        currentMusic_->pause();
    }
}

void MusicMgrImpl::resumeMusic()
{
    recordedAnswer_.reset();
    if (currentMusic_ != nullptr) {
        currentMusic_->resume();
    }
}

bool MusicMgrImpl::isMusicPlaying()
{
    return recordedAnswer_.value_or(currentMusic_ != nullptr && currentMusic_->isPlaying());
}

void MusicMgrImpl::answerPlayingFromRecording(bool isPlaying) { recordedAnswer_ = isPlaying; }

void MusicMgrImpl::setMusicVolume(float volume)
{
    musicVolume_ = volume;
    // SDL_mixer's full volume is 128: a master volume of 0.5 and a music volume of 0.5 send 0.5 *
    // 0.5 * 128 = 32.
    Mix_VolumeMusic(integerPart(static_cast<double>(audioMgr_->getMasterVolume()) * musicVolume_ * 128.0));
}

void MusicMgrImpl::applyVolume() { setMusicVolume(musicVolume_); }

void MusicMgrImpl::playMusicFrom(int id, int fadeMilliseconds, double seconds)
{
    stopMusic();
    const auto i = findRegistered(id);
    if (i != musics_.end()) {
        startMusic(i->second.get(), fadeMilliseconds, seconds);
    }
}

void MusicMgrImpl::fadeOutMusic(int fadeMilliseconds)
{
    if (currentMusic_ == nullptr || fadeMilliseconds <= 0) {
        stopMusic();
        return;
    }
    recordedAnswer_.reset();
    change_.reset();
    currentMusic_->fadeOut(fadeMilliseconds);
    fadeEnd_ = clock_ + fadeMilliseconds;
}

void MusicMgrImpl::changeMusic(int id, int fadeOutMilliseconds, int fadeInMilliseconds)
{
    // Looked up before anything is touched, so an unknown id leaves the current piece playing.
    if (findRegistered(id) == musics_.end()) {
        return;
    }
    if (currentMusic_ == nullptr || !currentMusic_->isPlaying() || fadeOutMilliseconds <= 0) {
        playMusicFrom(id, fadeInMilliseconds, 0);
        return;
    }
    fadeOutMusic(fadeOutMilliseconds);
    // Set after fadeOutMusic, which clears change_; the other way round the next piece would be
    // forgotten.
    change_ = Change{id, fadeInMilliseconds};
}

void MusicMgrImpl::passFrame(std::uint32_t milliseconds)
{
    if (currentMusic_ != nullptr && !currentMusic_->isPlaying()) {
        return;
    }
    // With a fade of 100 ms and frames of 16 ms, the clock passes the end in the seventh frame, at
    // 112.
    clock_ += milliseconds;
    if (!fadeEnd_ || clock_ < *fadeEnd_) {
        return;
    }
    // Copied out because stopMusic resets change_.
    const std::optional<Change> change = change_;
    stopMusic();
    if (change) {
        playMusicFrom(change->id, change->fadeMilliseconds, 0);
    }
}

MusicMgrImpl::Musics::iterator MusicMgrImpl::findRegistered(int id)
{
    const auto i = musics_.find(id);
    // After the report the end iterator is still returned, so callers must compare before using
    // it.
    TAMO_CHECK(i != musics_.end(), UNREGISTERED, unregisteredIdGloss(id).c_str());
    return i;
}

void MusicMgrImpl::startMusic(Music* music, int fadeMilliseconds, double seconds)
{
    currentMusic_ = music;
    if (currentMusic_ != nullptr) {
        applyVolume();
        currentMusic_->play(fadeMilliseconds, seconds);
    }
}

void MusicMgrImpl::forgetFade()
{
    fadeEnd_.reset();
    change_.reset();
}

}
