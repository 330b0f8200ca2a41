#include "Impl/AudioMgrImpl.h"

#include <Tamo/System.h>

#include "Impl/Audio/SilentAudio.h"
#include "Impl/Base/ClampToUnit.h"
#include "Impl/Base/FormatString.h"
#include "Impl/Base/IntegerPart.h"
#include "Impl/Base/Messages.h"
#include "Impl/Base/ParseInt.h"
#include "Impl/Base/SettingsSections.h"
#include "Impl/MusicMgrImpl.h"
#include "Impl/SoundMgrImpl.h"
#include "Settings/Settings.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <cmath>

namespace Tamo {

namespace {

// The volume as the settings keep it: a whole percentage, rounded. Truncated, a stored 90,
// read as the float just below 0.9, would be written back as 89, and the player's volume
// would sink by one at every run.
std::string percentText(float volume) { return formatString("%d", integerPart(std::round(volume * 100.0))); }

bool openMixer() { return Mix_OpenAudio(22050, AUDIO_S16LSB, 2, 1024) == 0; }

EnvironmentError mixerError()
{
    return EnvironmentError(Messages::MIXER_INIT_FAILED, Messages::MIXER_INIT_FAILED_EXPLANATION, Mix_GetError());
}

// A device that does not open leaves the mixer on SDL's dummy driver, silent but answering
// every call as with a device.
void openDevice()
{
    if (openMixer()) {
        return;
    }
    if (isAudioDeviceRequired() || !startSilentAudio(Mix_GetError()) || !openMixer()) {
        throw mixerError();
    }
}

}

AudioMgrImpl::AudioMgrImpl() : masterVolume_(0.8f)
{
    openDevice();
    soundMgr_ = std::make_unique<SoundMgrImpl>(this);
    musicMgr_ = std::make_unique<MusicMgrImpl>(this);
    const std::string stored = settings.getValue(SettingsSections::AUDIO, "volume", percentText(masterVolume_));
    masterVolume_ = clampToUnit(static_cast<float>(parseInt(stored) / 100.0));
}

AudioMgrImpl::~AudioMgrImpl()
{
    storeVolume();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SoundMgr* AudioMgrImpl::getSoundMgr() { return soundMgr_.get(); }

MusicMgr* AudioMgrImpl::getMusicMgr() { return musicMgr_.get(); }

float AudioMgrImpl::getMasterVolume() { return masterVolume_; }

void AudioMgrImpl::setMasterVolume(float volume)
{
    masterVolume_ = volume;
    musicMgr_->applyVolume();
    soundMgr_->applyVolume();
}

void AudioMgrImpl::passFrame(std::uint32_t milliseconds)
{
    soundMgr_->passFrame(milliseconds);
    musicMgr_->passFrame(milliseconds);
}

void AudioMgrImpl::storeVolume() { settings.setValue(SettingsSections::AUDIO, "volume", percentText(masterVolume_)); }

}
