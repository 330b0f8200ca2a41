// The audio manager against the recording fakes: the device, the stored master volume and
// the shut-down order.
#include "Impl/Base/Messages.h"
#include "Impl/MusicMgrImpl.h"

#include "audio/SeamFixture.h"
#include "fakes/FakeMixer.h"
#include "fakes/FakeSdlCore.h"
#include "rig/Environment.h"
#include "rig/StderrCapture.h"

#include <Tamo/MusicMgr.h>
#include <Tamo/SoundMgr.h>
#include <Tamo/System.h>

#include <cstdlib>
#include <optional>
#include <stdexcept>

namespace {

using audio::AudioSeam;
using Calls = std::vector<std::string>;

// The whole log is compared, so a volume call, a second open or any other recorded mixer call
// during construction fails the test as surely as a wrong rate would.
TEST_F(AudioSeam, ConstructionOpensTheDeviceAt22050HzStereo16BitAndSendsNoVolume)
{
    audio();
    EXPECT_EQ(fake::log().calls(), Calls{"Mix_OpenAudio(22050, 32784, 2, 1024)"});
}

// With TAMO_REQUIRE_AUDIO=1 the constructor gives up after the first refusal. The log therefore
// holds a single open, where AMissingDeviceOpensTheMixerOnSdlsDummyDriverAfterOneLine sees two
// with the restart of the audio subsystem between them.
TEST_F(AudioSeam, ARefusedDeviceThrowsTheMixerMessageAndLeavesNothingBehindWhenAudioIsRequired)
{
    const rig::ScopedVariable required("TAMO_REQUIRE_AUDIO", "1");
    fake::mixer().openResult = -1;
    try {
        Tamo::AudioMgrImpl refused;
        FAIL() << "a refused device must throw";
    } catch (const std::runtime_error& error) {
        // "SDL_mixer の初期化に失敗しました。" in CP932.
        EXPECT_EQ(std::string(error.what()),
                  "SDL_mixer \x82\xcc\x8f\x89\x8a\xfa\x89\xbb\x82\xc9\x8e\xb8\x94\x73\x82\xb5"
                  "\x82\xdc\x82\xb5\x82\xbd\x81\x42");
    }
    EXPECT_EQ(fake::log().calls(), Calls{"Mix_OpenAudio(22050, 32784, 2, 1024)"});
    // The fallback comes back only while the key is absent. A constructor that throws is followed
    // by no destructor, so the write-back of the volume at the end of a normal run must not have
    // happened here.
    EXPECT_EQ(Tamo::settings.getValue("Audio", "volume", "unwritten"), "unwritten");
}

// The user's own choice of driver is back in the environment once the dummy driver runs.
TEST_F(AudioSeam, AMissingDeviceOpensTheMixerOnSdlsDummyDriverAfterOneLine)
{
    // Unlike openResult = -1, which refuses each open, this lets the second one succeed once the
    // dummy driver is chosen.
    fake::mixer().isDeviceMissing = true;
    fake::sdlCore().error = "ALSA: Couldn't open audio device";
    for (const std::optional<std::string>& userDriver :
         {std::optional<std::string>(), std::optional<std::string>("alsa")}) {
        SCOPED_TRACE(userDriver.value_or("unset"));
        const rig::ScopedVariable chosen("SDL_AUDIODRIVER", userDriver);
        // The manager of the first pass logs its shut-down calls when it goes out of scope, so the
        // second pass must start from an empty log.
        fake::log().clear();
        rig::StderrCapture stderrText;
        Tamo::AudioMgrImpl silent;
        EXPECT_EQ(stderrText.text(),
                  "Tamo: the audio device cannot be opened (ALSA: Couldn't open audio device); "
                  "the game plays without sound (TAMO_REQUIRE_AUDIO=1 stops it instead)\n");
        // SDL reads its driver variable when the audio subsystem starts, so that subsystem
        // (SDL_INIT_AUDIO, 16) has to be stopped and started again between the two opens. The
        // second open asks for the same format as the first.
        EXPECT_EQ(fake::log().calls(),
                  (Calls{"Mix_OpenAudio(22050, 32784, 2, 1024)", "SDL_QuitSubSystem(16)", "SDL_InitSubSystem(16)",
                         "Mix_OpenAudio(22050, 32784, 2, 1024)"}));
        EXPECT_EQ(fake::sdlCore().audioDriver, "dummy");
        const char* driverAfter = std::getenv("SDL_AUDIODRIVER");
        // getenv gives null for an unset variable. Mapping that to an empty optional tells "unset
        // again" apart from "set to an empty text".
        EXPECT_EQ(driverAfter != nullptr ? std::optional<std::string>(driverAfter) : std::nullopt, userDriver);
    }
}

TEST_F(AudioSeam, ADeviceThatEvenTheDummyDriverCannotOpenThrowsTheMixerMessage)
{
    // This refuses the dummy driver's open as well. TAMO_REQUIRE_AUDIO is not set by this test, so
    // the fallback is tried before the exception: hence the two opens counted at the end.
    fake::mixer().openResult = -1;
    fake::sdlCore().error = "Out of memory";
    rig::StderrCapture stderrText;
    try {
        Tamo::AudioMgrImpl refused;
        FAIL() << "a refused device must throw";
    } catch (const Tamo::EnvironmentError& error) {
        EXPECT_STREQ(error.what(), Tamo::Messages::MIXER_INIT_FAILED);
        // The SDL text travels beside the fixed message and not inside it, so what() stays equal
        // to the constant.
        EXPECT_EQ(error.getPlatformError(), "Out of memory");
    }
    EXPECT_EQ(fake::log().callsOf("Mix_OpenAudio(").size(), 2u);
}

TEST_F(AudioSeam, ShutDownClosesTheDeviceThenFreesTheMusicThenTheSounds)
{
    {
        Tamo::AudioMgrImpl shutting;
        shutting.getSoundMgr()->loadSound(1, "shot.wav");
        shutting.getMusicMgr()->loadMusic(1, "theme.ogg", true);
        shutting.getMusicMgr()->playMusic(1);
        // Loading and playing were logged too; from here on the log holds the destructor's calls
        // alone.
        fake::log().clear();
    }
    // Closing the device halts playback, so the theme that was still playing is no longer in use
    // when it is freed.
    EXPECT_EQ(fake::log().calls(),
              (Calls{"Mix_CloseAudio()", "SDL_QuitSubSystem(16)", "Mix_FreeMusic(\"theme.ogg\")",
                     "Mix_FreeChunk(\"shot.wav\")"}));
}

struct StoredVolume {
    const char* stored;  // null: no key
    float masterVolume;
    const char* writtenBack;
};

class StoredVolumes : public AudioSeam, public ::testing::WithParamInterface<StoredVolume> {};

// The manager lives in an inner block because its destructor writes the volume back. "150" reads
// as 1.5, is clamped to 1.0 and comes back as "100"; " 30%" reads as 30 and comes back as "30";
// "loud" has no number and counts as 0.
TEST_P(StoredVolumes, AreReadClampedAndWrittenBackAsRoundedPercentages)
{
    const StoredVolume& c = GetParam();
    if (c.stored != nullptr) {
        // Skipped for the null case, which leaves the key absent and so shows the default of 0.8.
        Tamo::settings.setValue("Audio", "volume", c.stored);
    }
    {
        Tamo::AudioMgrImpl audio;
        EXPECT_FLOAT_EQ(audio.getMasterVolume(), c.masterVolume);
    }
    EXPECT_EQ(Tamo::settings.getValue("Audio", "volume", ""), c.writtenBack);
}

// 0.9 is read as the float just below it, whose percentage truncated would be 89.
INSTANTIATE_TEST_SUITE_P(AudioSeam, StoredVolumes,
                         ::testing::Values(StoredVolume{nullptr, 0.8f, "80"}, StoredVolume{"0", 0.0f, "0"},
                                           StoredVolume{"50", 0.5f, "50"}, StoredVolume{"80", 0.8f, "80"},
                                           StoredVolume{"90", 0.9f, "90"}, StoredVolume{"100", 1.0f, "100"},
                                           StoredVolume{"150", 1.0f, "100"}, StoredVolume{"-5", 0.0f, "0"},
                                           StoredVolume{"loud", 0.0f, "0"}, StoredVolume{" 30%", 0.3f, "30"}));

// A percentage that lost one in the trip through float would sink a little further at each run, so
// all 101 values are tried, not just samples.
TEST_F(AudioSeam, EveryStoredPercentageComesBackUnchangedAfterARun)
{
    for (int percent = 0; percent <= 100; ++percent) {
        const std::string stored = std::to_string(percent);
        Tamo::settings.setValue("Audio", "volume", stored);
        {
            Tamo::AudioMgrImpl audio;
        }
        EXPECT_EQ(Tamo::settings.getValue("Audio", "volume", ""), stored);
    }
}

struct SetVolume {
    float volume;
    const char* writtenBack;
};

class SetVolumes : public AudioSeam, public ::testing::WithParamInterface<SetVolume> {};

// The volume screen clamps before it sets; anything else is kept for the next run to clamp.
TEST_P(SetVolumes, AreKeptAsGivenAndWrittenBackAsTheirPercentage)
{
    {
        Tamo::AudioMgrImpl audio;
        audio.setMasterVolume(GetParam().volume);
        // Compared exactly, since the setter must neither clamp nor round.
        EXPECT_EQ(audio.getMasterVolume(), GetParam().volume);
    }
    EXPECT_EQ(Tamo::settings.getValue("Audio", "volume", ""), GetParam().writtenBack);
}

// 1.5 is written as "150", which the next run would clamp to 1.0. A percentage of 1e32 fits no int
// and is held at the largest one, 2147483647.
INSTANTIATE_TEST_SUITE_P(AudioSeam, SetVolumes,
                         ::testing::Values(SetVolume{0.25f, "25"}, SetVolume{1.5f, "150"}, SetVolume{-0.25f, "-25"},
                                           SetVolume{1e30f, "2147483647"}));

TEST_F(AudioSeam, SettingTheMasterVolumeResendsTheMusicVolumeAtOnce)
{
    audio().getMusicMgr()->setMusicVolume(0.5f);
    // Setting the music volume logs a call of its own, which would hide whether the master volume
    // sent one.
    forgetCalls();
    audio().setMasterVolume(1.0f);
    // SDL_mixer's full volume is 128, so 128 × 0.5 × 1.0 = 64.
    EXPECT_EQ(mixerCalls(), Calls{"Mix_VolumeMusic(64)"});
}

}
