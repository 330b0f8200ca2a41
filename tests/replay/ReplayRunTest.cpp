// Whole runs of a game played with real keys, recorded, then replayed unpaced.
#include "rig/Commands.h"
#include "rig/Files.h"
#include "rig/Keyboard.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using rig::holdKey;
using rig::readFile;

class ReplayRun : public testing::Test {
protected:
    // Runs the game in the test's directory with `variables` set, behind `prefix` if any; its
    // output.
    std::string runGame(const std::string& variables, const std::string& prefix = "")
    {
        return runCommand(REPLAY_GAME, variables, prefix);
    }

    std::string runCommand(const std::string& command, const std::string& variables, const std::string& prefix = "")
    {
        const rig::CommandRun run = rig::runInDirectory(dir_.path(), variables, prefix + " " + command);
        status_ = run.status;
        return run.output;
    }

    std::string path(const std::string& name) const { return dir_.path(name); }

    rig::TemporaryDirectory dir_;
    int status_ = -1;
};

// The player gives the first virtual input the key A on F1's screen and then holds A. The
// replay starts from the player's settings as recorded, makes the same assignment on the
// replayed screen, and so sees the input down as often; the settings file stays as it was.
TEST_F(ReplayRun, AKeyReassignedOnTheKeyScreenIsReassignedInTheReplayAndSystemIniStaysAsItWas)
{
    rig::KeyScript player("replay game",
                          "sleep 0.3 " + holdKey("F1") + "sleep 0.2 " + holdKey("Return") + "sleep 0.2 " + holdKey("a")
                              + "sleep 0.2 " + holdKey("F1") + "sleep 0.2 " + holdKey("a", 0.5) + "sleep 0.2 "
                              + holdKey("Escape"));
    const std::string recorded = runGame("TAMO_RECORD=run.rec");
    player.join();
    ASSERT_EQ(player.status(), 0);
    ASSERT_EQ(status_, 0) << recorded;
    ASSERT_NE(readFile(path("system.ini")).find("VC1_LEFT_0=11\r\n"), std::string::npos);
    ASSERT_EQ(recorded.find("left 0 "), std::string::npos) << recorded;

    rig::writeFile(path("system.ini"), "[Input]\r\nVC1_LEFT_0=0\r\n");
    const std::string replayed = runGame("TAMO_REPLAY=run.rec TAMO_UNPACED=1");
    EXPECT_EQ(status_, 0);
    EXPECT_EQ(replayed, recorded);
    EXPECT_EQ(readFile(path("system.ini")), "[Input]\r\nVC1_LEFT_0=0\r\n");
}

// The player fires a shot, pauses every sound for a while, fires again, fades the engine out
// and quits, heard through the disk driver. The replay, unpaced and on the dummy driver, sees
// each voice start and end at the same frames, since voices end by the game's clock and never
// by the mixer's.
TEST_F(ReplayRun, VoicesStartAndEndAtTheSameFramesInAnUnpacedReplay)
{
    rig::KeyScript player("voice game",
                          "sleep 0.3 " + holdKey("space") + "sleep 0.3 " + holdKey("p") + "sleep 0.5 " + holdKey("p")
                              + "sleep 1.3 " + holdKey("space") + "sleep 0.2 " + holdKey("s") + "sleep 0.5 "
                              + holdKey("Escape"));
    const std::string game = VOICE_GAME " " TAMO_TEST_SOURCE_DIR "/audio/data/tone.wav";
    const std::string recorded =
        runCommand(game, "TAMO_RECORD=run.rec SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=mixed.raw");
    player.join();
    ASSERT_EQ(player.status(), 0);
    ASSERT_EQ(status_, 0) << recorded;
    ASSERT_EQ(recorded.rfind("frame 1: engine 1 shot 0\n", 0), 0u) << recorded;
    ASSERT_NE(recorded.find("engine 1 shot 1\nframe "), std::string::npos) << "no shot ended: " << recorded;
    ASSERT_NE(recorded.find("engine 0 shot 0\n"), std::string::npos) << "the engine did not end: " << recorded;

    const std::string replayed = runCommand(game, "TAMO_REPLAY=run.rec TAMO_UNPACED=1");
    EXPECT_EQ(status_, 0);
    EXPECT_EQ(replayed, recorded);
}

// Screenshots every 10 frames up to frame 3000, in `directory`: the run ends well before.
std::string screenshotsEveryTenFrames(const std::string& directory)
{
    std::string frames;
    for (int frame = 10; frame <= 3000; frame += 10) {
        frames += (frames.empty() ? "" : ",") + std::to_string(frame);
    }
    return "TAMO_SCREENSHOTS=" + directory + ":" + frames;
}

// The player drags with the left button, turns the wheel and drags with the right one; the
// replay, unpaced on a private X server of its own, shows the same frames and ends in the same
// state.
TEST_F(ReplayRun, AMouseDragReplaysWithTheSameScreenshotsAndEndState)
{
    rig::KeyScript player("replay game",
                          "mousemove --window $w 50 50 sleep 0.2 mousedown 1 sleep 0.1 mousemove --window $w 100 80 "
                          "sleep 0.1 mousemove --window $w 150 120 sleep 0.1 mouseup 1 sleep 0.1 click 4 sleep 0.1 "
                          "mousedown 3 mousemove --window $w 200 60 sleep 0.1 mouseup 3 sleep 0.2 "
                              + holdKey("Escape"));
    ASSERT_EQ(std::system(("mkdir " + path("recorded") + " " + path("replayed")).c_str()), 0);
    const std::string recorded = runGame("TAMO_RECORD=run.rec " + screenshotsEveryTenFrames("recorded"));
    player.join();
    ASSERT_EQ(player.status(), 0);
    ASSERT_EQ(status_, 0) << recorded;
    ASSERT_NE(recorded.find(" mouse 200,60 "), std::string::npos) << recorded;
    ASSERT_EQ(recorded.find(" dragged 0 "), std::string::npos) << recorded;
    ASSERT_NE(recorded.find(" wheel 1\n"), std::string::npos) << recorded;

    const std::string replayed = runGame("TAMO_REPLAY=run.rec TAMO_UNPACED=1 " + screenshotsEveryTenFrames("replayed"),
                                         TAMO_TEST_SOURCE_DIR "/../bin/tamo-xvfb");
    EXPECT_EQ(status_, 0);
    EXPECT_EQ(replayed, recorded);
    int compared = 0;
    for (int frame = 10; frame <= 3000; frame += 10) {
        const std::string name = "/frame-" + std::to_string(frame) + ".png";
        const std::string picture = readFile(path("recorded") + name);
        EXPECT_EQ(readFile(path("replayed") + name), picture) << name;
        compared += picture.empty() ? 0 : 1;
    }
    EXPECT_GT(compared, 0);
}

// Killed in the middle of the run, the game leaves every frame it finished; a record cut
// short at the end, as a kill between two writes would leave it, is dropped.
TEST_F(ReplayRun, ARecordingOfAKilledGameReplaysItsCompleteFrames)
{
    rig::KeyScript player("replay game", "sleep 0.2 " + holdKey("Left", 0.3) + "sleep 0.1 " + holdKey("a", 0.3));
    runGame("TAMO_RECORD=killed.rec", "timeout -s KILL 2");
    player.join();
    ASSERT_EQ(status_ >> 8, 128 + 9) << "the game was not killed";
    const std::string complete = readFile(path("killed.rec"));
    rig::writeFile(path("killed.rec"), complete + std::string("\x00\x03\x0b", 3));

    const std::string replayed = runGame("TAMO_REPLAY=killed.rec TAMO_RECORD=again.rec TAMO_UNPACED=1");
    EXPECT_EQ(status_, 0) << replayed;
    EXPECT_EQ(replayed.rfind("frames ", 0), 0u) << replayed;
    EXPECT_EQ(readFile(path("again.rec")), complete) << "the replay differs from the complete frames";
}

TEST_F(ReplayRun, ABadRecordingIsRefusedBeforeTheGameStarts)
{
    rig::writeFile(path("bad.rec"), "TAMOREC\n\x07");
    const std::string output = runGame("TAMO_REPLAY=bad.rec");
    EXPECT_EQ(status_ >> 8, 3);
    EXPECT_EQ(output, "refused: The replay \"bad.rec\" cannot be used: the header is cut short (9 bytes in all).\n");
}

// The width and height in a PNG file's header.
std::pair<int, int> pngSize(const std::string& png)
{
    const auto number = [&png](std::size_t at) {
        return int(static_cast<unsigned char>(png.at(at))) << 24 | int(static_cast<unsigned char>(png.at(at + 1))) << 16
            | int(static_cast<unsigned char>(png.at(at + 2))) << 8 | int(static_cast<unsigned char>(png.at(at + 3)));
    };
    return {number(16), number(20)};
}

// In full screen the 320x240 screen lies centred in a 640x480 mode; the screenshot is the
// screen, its corner squares included, and none of the black margins.
TEST_F(ReplayRun, AScreenshotIsTheLogicalScreenInAWindowAndInFullScreen)
{
    std::string pictures[2];
    for (int isFullScreen = 0; isFullScreen <= 1; ++isFullScreen) {
        rig::writeFile(path("system.ini"), "[System]\r\nisFullScreen=" + std::to_string(isFullScreen) + "\r\n");
        runGame("TAMO_QUIT_AFTER=4 TAMO_SCREENSHOTS=.:3");
        ASSERT_EQ(status_, 0);
        pictures[isFullScreen] = readFile(path("frame-3.png"));
        ASSERT_FALSE(pictures[isFullScreen].empty()) << "no screenshot, full screen " << isFullScreen;
    }
    EXPECT_EQ(pngSize(pictures[0]), std::make_pair(320, 240));
    EXPECT_EQ(pictures[1], pictures[0]) << "the full-screen picture differs from the window's";
}

}
