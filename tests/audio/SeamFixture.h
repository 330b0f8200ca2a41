#ifndef TAMO_TESTS_AUDIO_SEAMFIXTURE_H
#define TAMO_TESTS_AUDIO_SEAMFIXTURE_H

#include "Impl/AudioMgrImpl.h"
#include "Impl/Base/SettingsSections.h"
#include "Settings/Settings.h"

#include "fakes/FakeLog.h"
#include "rig/Files.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace audio {

// An audio manager on the recording fakes, with no stored volume to begin with, in a new
// directory for the files a test writes.
class AudioSeam : public ::testing::Test {
protected:
    void SetUp() override
    {
        fake::resetAll();
        Tamo::settings.removeSection(Tamo::SettingsSections::AUDIO);
    }

    Tamo::AudioMgrImpl& audio()
    {
        if (!audio_) {
            audio_ = std::make_unique<Tamo::AudioMgrImpl>();
        }
        return *audio_;
    }

    // The mixer calls from here on.
    void forgetCalls() { fake::log().clear(); }

    std::vector<std::string> mixerCalls() const { return fake::log().callsOf("Mix_"); }

private:
    rig::TemporaryDirectory directory_;
    rig::CurrentDirectory current_{directory_.path()};
    std::unique_ptr<Tamo::AudioMgrImpl> audio_;
};

}

#endif
