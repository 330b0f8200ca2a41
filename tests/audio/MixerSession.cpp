/*
 * Opens SDL audio, then builds the manager on it, for as long as one test plays.
 */
#include "audio/MixerSession.h"

#include "Impl/Base/SettingsSections.h"
#include "Settings/Settings.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace audio {

MixerSession::MixerSession(const std::string& fileName) : output_(fileName)
{
    Tamo::settings.removeSection(Tamo::SettingsSections::AUDIO);
    if (SDL_Init(SDL_INIT_AUDIO) != 0) {
        ADD_FAILURE() << "SDL_Init: " << SDL_GetError();
    }
    audio_ = std::make_unique<Tamo::AudioMgrImpl>();
}

MixerSession::~MixerSession() { close(); }

// Resetting an empty pointer does nothing, so the destructor may follow an explicit close().
void MixerSession::close() { audio_.reset(); }

}
