/*
 * Keeps loaded sounds under integer ids and plays them in two ways. playSound scales the level by
 * the master volume and hands it straight to the Sound, leaving the caller nothing to steer it by;
 * playVoice goes through voices_ and returns a Voice for later stopping, fading, volume and pan.
 * An id has to be loaded before it is played or released, and findRegistered checks that for all
 * three.
 */
#include "Impl/SoundMgrImpl.h"

#include "Impl/Audio/Sound.h"
#include "Impl/AudioMgrImpl.h"
#include "Impl/Base/Precondition.h"

namespace Tamo {

namespace {

constexpr const char16_t* UNREGISTERED = u"i != sounds_.end() && \"指定されたIDは登録されていません。\"";

}

SoundMgrImpl::SoundMgrImpl(AudioMgrImpl* audioMgr) : audioMgr_(audioMgr) {}

SoundMgrImpl::~SoundMgrImpl() = default;

bool SoundMgrImpl::loadSound(int id, const char* file)
{
    // The load comes before the duplicate check, and a null result is still passed to insertEntry.
    // That is why the play methods test the entry for null as well as the id.
    const std::shared_ptr<Sound> pSound = loadEntry<Sound>([file](Sound& sound) { return sound.load(file); });
    // The report names the check as games have always read it.
    const bool isNew =
        TAMO_CHECK(insertEntry(sounds_, id, pSound),
                   u"sounds_.insert(Sounds::value_type(id, pSound)).second && \"指定されたIDは登録済みです。\"",
                   duplicateIdGloss(id, file).c_str());
    return isNew && pSound != nullptr;
}

void SoundMgrImpl::releaseSound(int id)
{
    const auto i = findRegistered(id);
    if (i != sounds_.end()) {
        // Voices are stopped while the map still holds its shared pointer, since the erase may
        // destroy the Sound.
        voices_.stopSound(i->second.get());
        sounds_.erase(i);
    }
}

void SoundMgrImpl::playSound(int id, float volume)
{
    const auto i = findRegistered(id);
    if (i == sounds_.end() || i->second == nullptr) {
        return;
    }
    // A master volume of 0.5 and a volume of 0.5 give a level of 0.25.
    const float level = audioMgr_->getMasterVolume() * volume;
    i->second->play(level);
}

Voice SoundMgrImpl::playVoice(int id, float volume, float pan, int loops)
{
    const auto i = findRegistered(id);
    if (i == sounds_.end() || i->second == nullptr) {
        return Voice::NONE;
    }
    return voices_.play(*i->second, volume, pan, loops, audioMgr_->getMasterVolume());
}

void SoundMgrImpl::stopVoice(Voice voice, int fadeMilliseconds) { voices_.stop(voice, fadeMilliseconds); }

bool SoundMgrImpl::isVoicePlaying(Voice voice) { return voices_.isPlaying(voice); }

void SoundMgrImpl::setVoiceVolume(Voice voice, float volume)
{
    voices_.setVolume(voice, volume, audioMgr_->getMasterVolume());
}

void SoundMgrImpl::setVoicePan(Voice voice, float pan) { voices_.setPan(voice, pan, audioMgr_->getMasterVolume()); }

void SoundMgrImpl::pauseAllSounds() { voices_.pauseAll(); }

void SoundMgrImpl::resumeAllSounds() { voices_.resumeAll(); }

void SoundMgrImpl::stopAllSounds() { voices_.stopAll(); }

void SoundMgrImpl::setVoiceCount(int count)
{
    if (TAMO_CHECK(count >= 0, u"count >= 0 && \"ボイスの数が負です。\"", "a negative number of voices")) {
        voices_.setCount(count);
    }
}

void SoundMgrImpl::applyVolume() { voices_.applyMaster(audioMgr_->getMasterVolume()); }

void SoundMgrImpl::passFrame(std::uint32_t milliseconds) { voices_.passFrame(milliseconds); }

// Returns end() for an unknown id, so callers must compare before dereferencing.
SoundMgrImpl::Sounds::iterator SoundMgrImpl::findRegistered(int id)
{
    const auto i = sounds_.find(id);
    TAMO_CHECK(i != sounds_.end(), UNREGISTERED, unregisteredIdGloss(id).c_str());
    return i;
}

}
