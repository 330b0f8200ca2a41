// A game on a machine without a sound device, on the real SDL and mixer in a real window: it
// starts after one line and every audio call answers as it would with a device, only
// silently. That TAMO_REQUIRE_AUDIO=1 keeps the failure is checked with the System's other
// refusals.
#include "screens/ScreenGame.h"

#include "Impl/Base/SettingsSections.h"
#include "Settings/Settings.h"

#include "rig/CaseNames.h"
#include "rig/Environment.h"
#include "rig/Files.h"
#include "rig/StderrCapture.h"

#include <Tamo/MusicMgr.h>
#include <Tamo/SoundMgr.h>

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>

namespace {

const std::string TONE = TAMO_AUDIO_TEST_DATA "/tone.wav";
const std::string NOT_A_WAVE = TAMO_AUDIO_TEST_DATA "/text.wav";
const char SILENT_START_LINE[] = "Tamo: the audio device cannot be opened (";

struct MissingDevice {
    const char* name;
    // SDL_AUDIODRIVER; the disk driver writes to a file in a directory that does not exist.
    const char* driver;
};

void PrintTo(const MissingDevice& d, std::ostream* out) { *out << d.name; }

int linesStartingWith(const std::string& text, const std::string& start)
{
    std::istringstream lines(text);
    int count = 0;
    for (std::string line; std::getline(lines, line);) {
        count += line.rfind(start, 0) == 0 ? 1 : 0;
    }
    return count;
}

class WithoutASoundDevice : public testing::TestWithParam<MissingDevice> {
protected:
    rig::TemporaryDirectory directory_;
    std::optional<screens::ScreenGame> game_;
};

TEST_P(WithoutASoundDevice, TheGameStartsSilentlyAndEveryAudioCallAnswersAsWithADevice)
{
    const rig::ScopedVariable driver("SDL_AUDIODRIVER", GetParam().driver);
    const rig::ScopedVariable diskFile("SDL_DISKAUDIOFILE", directory_.path("missing/output.raw"));
    Tamo::settings.removeSection(Tamo::SettingsSections::AUDIO);
    {
        rig::StderrCapture stderrText;
        game_.emplace("Tamo without a sound device");
        EXPECT_EQ(linesStartingWith(stderrText.text(), SILENT_START_LINE), 1) << stderrText.text();
    }
    char driverName[32] = "";
    EXPECT_STREQ(SDL_AudioDriverName(driverName, sizeof driverName), "dummy");
    EXPECT_STREQ(std::getenv("SDL_AUDIODRIVER"), GetParam().driver) << "the user's choice is back";

    Tamo::SoundMgr& sounds = *game_->audio().getSoundMgr();
    EXPECT_TRUE(sounds.loadSound(1, TONE.c_str()));
    {
        const rig::ScopedVariable quiet("TAMO_QUIET", "1");
        EXPECT_FALSE(sounds.loadSound(2, NOT_A_WAVE.c_str()));
    }
    sounds.playSound(1, 1.0f);
    Tamo::MusicMgr& music = *game_->audio().getMusicMgr();
    EXPECT_TRUE(music.loadMusic(1, TONE.c_str(), true));
    music.playMusic(1);
    EXPECT_TRUE(music.isMusicPlaying());
    music.stopMusic();
    EXPECT_FALSE(music.isMusicPlaying());

    // The volume screen from 0.8: one frame with Right held raises it by a hundredth.
    game_->holdKeys({screens::RIGHT});
    EXPECT_TRUE(game_->frame(&Tamo::SystemImpl::volumeConfig));
    game_->releaseKeys({screens::RIGHT});
    EXPECT_NEAR(game_->audio().getMasterVolume(), 0.81f, 1e-5f);
    game_.reset();
    EXPECT_EQ(Tamo::settings.getValue(Tamo::SettingsSections::AUDIO, "volume", ""), "81");
}

// An unknown driver fails SDL's audio start; the disk driver starts, and its device does not open.
INSTANTIATE_TEST_SUITE_P(Audio, WithoutASoundDevice,
                         testing::Values(MissingDevice{"UnknownDriver", "no-such-driver"},
                                         MissingDevice{"DiskFileInAMissingDirectory", "disk"}),
                         rig::nameOfCase<MissingDevice>);

}
