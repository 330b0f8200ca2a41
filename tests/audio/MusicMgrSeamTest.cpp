// Music against the recording fakes: the exact mixer calls, the commands on the current
// piece, the registry and its reports.
#include "audio/SeamFixture.h"
#include "fakes/FakeMixer.h"
#include "rig/Reports.h"
#include "rig/StderrCapture.h"

#include <Tamo/MusicMgr.h>

#include <functional>
#include <map>
#include <sstream>

namespace {

using Calls = std::vector<std::string>;

// The reports, whose English glosses name the id and the file the game passed.
std::string duplicate(int id, const std::string& file)
{
    // The condition as the report prints it, followed by the gloss, so a change to the manager's
    // wording must be made here too. For id 1 and other.ogg it ends in (id 1 is already
    // registered; "other.ogg" is dropped).
    return "musics_.insert(Musics::value_type(id, pMusic)).second && \"指定されたIDは登録済みです。\" (id "
        + std::to_string(id) + " is already registered; \"" + file + "\" is dropped)";
}
std::string unregistered(int id)
{
    return "i != musics_.end() && \"指定されたIDは登録されていません。\" (id " + std::to_string(id)
        + " is not registered)";
}
const char* const SOURCE = "Impl/MusicMgrImpl.cpp";

// SetUp registers these three ids; the tests take 4 as a free id to load and 99 as one that stays
// unregistered.
const int THEME = 1;
const int JINGLE = 2;
const int BROKEN = 3;

// A looping theme, a jingle played once and a piece whose file did not open.
class MusicSeam : public audio::AudioSeam {
protected:
    void SetUp() override
    {
        AudioSeam::SetUp();
        // Listed before the loads, or BROKEN would open like the other two.
        fake::mixer().missingFiles.insert("missing.ogg");
        music().loadMusic(THEME, "theme.ogg", true);
        music().loadMusic(JINGLE, "jingle.ogg", false);
        music().loadMusic(BROKEN, "missing.ogg", true);
        // The first music() call above built the manager, so this drops its start-up calls as well
        // as those of the loads, and a test's list begins with its own commands.
        forgetCalls();
    }

    Tamo::MusicMgr& music() { return *audio().getMusicMgr(); }
};

TEST_F(MusicSeam, LoadingOpensTheFileAsMixerMusic)
{
    EXPECT_TRUE(music().loadMusic(4, "title.ogg", true));
    EXPECT_EQ(mixerCalls(), Calls{"Mix_LoadMUS(\"title.ogg\")"});
}

TEST_F(MusicSeam, ALoadThatFailsReturnsFalse) { EXPECT_FALSE(music().loadMusic(4, "missing.ogg", true)); }

struct Start {
    int id;
    // The whole call expected; its last argument is how often the piece plays, -1 for endlessly
    // and 1 for once.
    const char* play;
};

class Starts : public MusicSeam, public ::testing::WithParamInterface<Start> {};

// The volume goes first, so that the piece never starts at a stale level.
TEST_P(Starts, PlayingSendsTheVolumeThenPlaysEndlesslyOrOnce)
{
    music().playMusic(GetParam().id);
    EXPECT_EQ(mixerCalls(), (Calls{"Mix_VolumeMusic(102)", GetParam().play}));
    EXPECT_TRUE(music().isMusicPlaying());
}

INSTANTIATE_TEST_SUITE_P(MusicSeam, Starts,
                         ::testing::Values(Start{THEME, "Mix_PlayMusic(\"theme.ogg\", -1)"},
                                           Start{JINGLE, "Mix_PlayMusic(\"jingle.ogg\", 1)"}));

struct MusicLevel {
    float masterVolume;
    float musicVolume;
    int level;
};

class MusicLevels : public MusicSeam, public ::testing::WithParamInterface<MusicLevel> {};

TEST_P(MusicLevels, TheMixerGetsMasterTimesMusicVolume)
{
    audio().setMasterVolume(GetParam().masterVolume);
    music().setMusicVolume(GetParam().musicVolume);
    // setMusicVolume sends a level itself, so its call is dropped here and front() below is the
    // one playMusic sends.
    forgetCalls();
    music().playMusic(THEME);
    EXPECT_EQ(mixerCalls().front(), "Mix_VolumeMusic(" + std::to_string(GetParam().level) + ")");
}

// 0.8 x 128 is 102.4 and 0.8 x 0.5 x 128 is 51.2; levels outside 0 ... 128 go as they are.
INSTANTIATE_TEST_SUITE_P(MusicSeam, MusicLevels,
                         ::testing::Values(MusicLevel{0.8f, 1.0f, 102}, MusicLevel{0.8f, 0.5f, 51},
                                           MusicLevel{1.0f, 1.0f, 128}, MusicLevel{0.0f, 1.0f, 0},
                                           MusicLevel{1.0f, 2.0f, 256}, MusicLevel{1.0f, -1.0f, -128}));

TEST_F(MusicSeam, AVolumeSetBeforeAnyPieceIsSentAtOnceAndAgainAtTheFirstPlay)
{
    music().setMusicVolume(0.5f);
    music().playMusic(THEME);
    // 0.8 x 0.5 x 128 gives 51 twice, once from setMusicVolume and once from playMusic, which
    // sends the level even when it has not changed.
    EXPECT_EQ(mixerCalls(), (Calls{"Mix_VolumeMusic(51)", "Mix_VolumeMusic(51)", "Mix_PlayMusic(\"theme.ogg\", -1)"}));
}

TEST_F(MusicSeam, PlayingAPausedPieceAgainRestartsItFromTheBeginning)
{
    music().playMusic(THEME);
    music().pauseMusic();
    forgetCalls();
    music().playMusic(THEME);
    // A paused piece is still the current one, so playMusic halts it and goes through a full
    // start; no Mix_ResumeMusic() may appear.
    EXPECT_EQ(mixerCalls(), (Calls{"Mix_HaltMusic()", "Mix_VolumeMusic(102)", "Mix_PlayMusic(\"theme.ogg\", -1)"}));
    EXPECT_TRUE(music().isMusicPlaying());
}

TEST_F(MusicSeam, PlayingAnotherPieceStopsTheCurrentOneFirst)
{
    music().playMusic(THEME);
    forgetCalls();
    music().playMusic(JINGLE);
    EXPECT_EQ(mixerCalls(), (Calls{"Mix_HaltMusic()", "Mix_VolumeMusic(102)", "Mix_PlayMusic(\"jingle.ogg\", 1)"}));
    EXPECT_TRUE(music().isMusicPlaying());
}

struct Script {
    const char* commands;  // after the theme has been started, unless it begins with "none"
    Calls calls;
    bool isPlaying;
};

class Scripts : public MusicSeam, public ::testing::WithParamInterface<Script> {
protected:
    void run(const std::string& command)
    {
        // Here "none" calls stopMusic just as "stop" does, so a script that begins with it has no
        // current piece because the theme has just been stopped.
        const std::map<std::string, std::function<void()>> commands = {
            {"play", [this] { music().playMusic(THEME); }}, {"stop", [this] { music().stopMusic(); }},
            {"pause", [this] { music().pauseMusic(); }},    {"resume", [this] { music().resumeMusic(); }},
            {"none", [this] { music().stopMusic(); }},
        };
        // at() throws on a word that is not in the map, so a misspelt script fails instead of
        // skipping a command.
        commands.at(command)();
    }
};

// For "pause resume resume" the theme is started and paused uncounted, the first resume sends
// Mix_ResumeMusic(), and the second finds the theme playing and sends nothing.
TEST_P(Scripts, CommandsThatDoNotApplyToTheCurrentStateDoNothing)
{
    music().playMusic(THEME);
    std::istringstream words(GetParam().commands);
    std::string first;
    words >> first;
    run(first);
    forgetCalls();
    for (std::string command; words >> command;) {
        run(command);
    }
    EXPECT_EQ(mixerCalls(), GetParam().calls);
    EXPECT_EQ(music().isMusicPlaying(), GetParam().isPlaying);
}

// Each script's first command runs before the calls are counted.
INSTANTIATE_TEST_SUITE_P(
    MusicSeam, Scripts,
    ::testing::Values(Script{"pause", {}, false}, Script{"pause resume", {"Mix_ResumeMusic()"}, true},
                      Script{"pause resume resume", {"Mix_ResumeMusic()"}, true}, Script{"pause pause", {}, false},
                      Script{"play resume", {}, true}, Script{"play pause", {"Mix_PauseMusic()"}, false},
                      Script{"stop pause resume stop", {}, false}, Script{"none pause resume stop", {}, false}));

// BROKEN is a registered id without music, so playing it halts the theme and raises no report. The
// pauseMusic() after it would add Mix_PauseMusic() to the list if the theme still counted as
// playing.
TEST_F(MusicSeam, APieceThatFailedToLoadStopsTheCurrentOneAndLeavesNoneCurrent)
{
    music().playMusic(THEME);
    forgetCalls();
    rig::StderrCapture capture;
    music().playMusic(BROKEN);
    music().pauseMusic();
    EXPECT_EQ(mixerCalls(), Calls{"Mix_HaltMusic()"});
    EXPECT_FALSE(music().isMusicPlaying());
    EXPECT_EQ(capture.text(), "");
}

// The halt is expected although nothing new starts: a wrong id still costs the game the piece that
// was playing.
TEST_F(MusicSeam, PlayingAnUnregisteredIdIsReportedAfterStoppingTheCurrentPiece)
{
    music().playMusic(THEME);
    forgetCalls();
    rig::StderrCapture capture;
    music().playMusic(99);
    EXPECT_TRUE(rig::isOneReport(capture.text(), SOURCE, unregistered(99)));
    EXPECT_EQ(mixerCalls(), Calls{"Mix_HaltMusic()"});
    EXPECT_FALSE(music().isMusicPlaying());
}

// The halt must precede the free, so that the mixer is not left playing a piece that is gone. The
// resume and stop afterwards must send nothing, since a call for the freed piece would lengthen
// the list.
TEST_F(MusicSeam, ReleasingTheCurrentPieceStopsItBeforeFreeingItAndLeavesNoneCurrent)
{
    music().playMusic(THEME);
    forgetCalls();
    music().releaseMusic(THEME);
    music().resumeMusic();
    music().stopMusic();
    EXPECT_EQ(mixerCalls(), (Calls{"Mix_HaltMusic()", "Mix_FreeMusic(\"theme.ogg\")"}));
    EXPECT_FALSE(music().isMusicPlaying());
}

// A stopped piece is no longer current, so that its release leaves nothing behind that
// a later command would reach.
TEST_F(MusicSeam, ReleasingAStoppedPieceLeavesNothingForLaterCommands)
{
    music().playMusic(THEME);
    music().stopMusic();
    forgetCalls();
    music().releaseMusic(THEME);
    music().pauseMusic();
    music().resumeMusic();
    music().stopMusic();
    EXPECT_EQ(mixerCalls(), Calls{"Mix_FreeMusic(\"theme.ogg\")"});
    EXPECT_FALSE(music().isMusicPlaying());
}

// Only jingle.ogg is freed, as BROKEN has no mixer music to give back, and the absence of
// Mix_HaltMusic() shows that the theme was left alone.
TEST_F(MusicSeam, ReleasingAnotherPieceLeavesTheCurrentOnePlaying)
{
    music().playMusic(THEME);
    forgetCalls();
    music().releaseMusic(JINGLE);
    music().releaseMusic(BROKEN);
    EXPECT_EQ(mixerCalls(), Calls{"Mix_FreeMusic(\"jingle.ogg\")"});
    EXPECT_TRUE(music().isMusicPlaying());
}

TEST_F(MusicSeam, ReleasingAnUnregisteredIdIsReportedAndFreesNothing)
{
    rig::StderrCapture capture;
    music().releaseMusic(99);
    EXPECT_TRUE(rig::isOneReport(capture.text(), SOURCE, unregistered(99)));
    EXPECT_EQ(mixerCalls(), Calls{});
}

TEST_F(MusicSeam, ADuplicateIdIsReportedReturnsFalseKeepsTheFirstPieceAndFreesTheNewOne)
{
    rig::StderrCapture capture;
    EXPECT_FALSE(music().loadMusic(THEME, "other.ogg", false));
    EXPECT_TRUE(rig::isOneReport(capture.text(), SOURCE, duplicate(THEME, "other.ogg")));
    // The new file is opened before its id turns out to be taken, so it has to be freed again.
    EXPECT_TRUE(fake::log().contains("Mix_FreeMusic(\"other.ogg\")"));
    music().playMusic(THEME);
    // The -1 shows that the first piece kept its looping too, as the refused load asked for a
    // single play.
    EXPECT_EQ(mixerCalls().back(), "Mix_PlayMusic(\"theme.ogg\", -1)");
}

// other.ogg would open, so the refusal comes from the id alone, which the failed load in SetUp
// already holds.
TEST_F(MusicSeam, AFailedLoadRegistersTheIdSoThatLoadingItAgainIsADuplicate)
{
    rig::StderrCapture capture;
    EXPECT_FALSE(music().loadMusic(BROKEN, "other.ogg", false));
    EXPECT_TRUE(rig::isOneReport(capture.text(), SOURCE, duplicate(BROKEN, "other.ogg")));
}

}
