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

MusicMgrImpl::MusicMgrImpl(AudioMgrImpl* audioMgr) : audioMgr_(audioMgr), currentMusic_(nullptr), musicVolume_(1.0f) {}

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
    musics_.erase(i);
}

void MusicMgrImpl::playMusic(int id)
{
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
    Mix_VolumeMusic(integerPart(static_cast<double>(audioMgr_->getMasterVolume()) * musicVolume_ * 128.0));
}

void MusicMgrImpl::applyVolume() { setMusicVolume(musicVolume_); }

}
