#include "Impl/AudioMgrImpl.h"

#include "Impl/Messages.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <stdexcept>

namespace Tamo {

AudioMgrImpl::AudioMgrImpl() : masterVolume_(0.8f)
{
    if (Mix_OpenAudio(22050, AUDIO_S16LSB, 2, 1024) < 0) {
        throw std::runtime_error(Messages::MIXER_INIT_FAILED);
    }
}

AudioMgrImpl::~AudioMgrImpl()
{
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SoundMgr* AudioMgrImpl::getSoundMgr() { return nullptr; }
MusicMgr* AudioMgrImpl::getMusicMgr() { return nullptr; }
float AudioMgrImpl::getMasterVolume() { return masterVolume_; }
void AudioMgrImpl::setMasterVolume(float volume) { masterVolume_ = volume; }

}
