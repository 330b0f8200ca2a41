// "system.ini" across a whole run of a game: read at load, written back at unload.
#include "rig/Commands.h"
#include "rig/Files.h"
#include "rig/Keyboard.h"

#include <gtest/gtest.h>

#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using rig::readFile;
using rig::writeFile;

class SettingsRun : public testing::Test {
protected:
    int runGame(const std::string& arguments = "window")
    {
        return rig::runInDirectory(dir_.path(), "", SETTINGS_GAME " " + arguments).status;
    }

    std::string saved() const { return readFile(dir_.path("system.ini")); }
    void prepare(const std::string& content) const { writeFile(dir_.path("system.ini"), content); }

    rig::TemporaryDirectory dir_;
};

std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> result;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        result.push_back(text.substr(start, end - start));
    }
    return result;
}

// The "Input" section as written for no assignment: each controller's button keys 10 to 16,
// then 1, then 2 to 9, then the directions, each with its four slots.
std::vector<std::string> unassignedInputLines()
{
    std::vector<std::string> result;
    const char* suffixes[] = {"BTN10", "BTN11", "BTN12", "BTN13", "BTN14", "BTN15", "BTN16", "BTN1", "BTN2",  "BTN3",
                              "BTN4",  "BTN5",  "BTN6",  "BTN7",  "BTN8",  "BTN9",  "DOWN",  "LEFT", "RIGHT", "UP"};
    for (int vc = 1; vc <= 2; ++vc) {
        for (const char* suffix : suffixes) {
            for (int slot = 0; slot < 4; ++slot) {
                std::ostringstream line;
                line << "VC" << vc << "_" << suffix << "_" << slot << "=0";
                result.push_back(line.str());
            }
        }
    }
    return result;
}

TEST_F(SettingsRun, AFirstRunWritesTheThreeSectionsIn165Lines)
{
    ASSERT_EQ(runGame(), 0);
    std::vector<std::string> expected = {"[Audio]", "volume=80", "[Input]"};
    const auto input = unassignedInputLines();
    expected.insert(expected.end(), input.begin(), input.end());
    expected.push_back("[System]");
    expected.push_back("isFullScreen=0");
    EXPECT_EQ(lines(saved()), expected);
    EXPECT_EQ(expected.size(), 165u);
}

TEST_F(SettingsRun, TheGamesFullScreenWishIsTheDefault)
{
    ASSERT_EQ(runGame("full"), 0);
    EXPECT_NE(saved().find("[System]\r\nisFullScreen=1\r\n"), std::string::npos);
}

TEST_F(SettingsRun, NamesKeepTheLetterCaseOfTheFile)
{
    prepare("[system]\nISFULLSCREEN=1\n");
    ASSERT_EQ(runGame("window"), 0);
    EXPECT_NE(saved().find("[system]\r\nISFULLSCREEN=1\r\n"), std::string::npos);
    EXPECT_EQ(saved().find("isFullScreen"), std::string::npos);
}

TEST_F(SettingsRun, VolumesOutsideTheRangeAreClampedAndWrittenBackClamped)
{
    const std::pair<const char*, const char*> cases[] = {{"150", "100"}, {"-5", "0"}, {"loud", "0"}};
    for (const auto& [stored, written] : cases) {
        prepare(std::string("[Audio]\nvolume=") + stored + "\n");
        ASSERT_EQ(runGame(), 0);
        EXPECT_NE(saved().find(std::string("[Audio]\r\nvolume=") + written + "\r\n"), std::string::npos)
            << "stored " << stored << ", saved:\n"
            << saved();
    }
}

// A player raises the volume on F2's screen and gives the first virtual input the key A on
// F1's; the file holds both after the game, and the next run reads them and writes them back
// unchanged.
TEST_F(SettingsRun, ChangesMadeOnTheScreensAreInTheFileAndComeBackAtTheNextRun)
{
    using rig::holdKey;
    rig::KeyScript player("settings game",
                          holdKey("F2") + "sleep 0.2 " + holdKey("Right", 0.3) + "sleep 0.2 " + holdKey("Return")
                              + "sleep 0.2 " + holdKey("F1") + "sleep 0.2 " + holdKey("Return") + "sleep 0.2 "
                              + holdKey("a") + "sleep 0.2 " + holdKey("F1") + "sleep 0.3 " + holdKey("Escape"));
    ASSERT_EQ(runGame("play"), 0);
    player.join();
    ASSERT_EQ(player.status(), 0);
    const std::string afterPlay = saved();
    EXPECT_NE(afterPlay.find("VC1_LEFT_0=11\r\n"), std::string::npos) << afterPlay;
    const std::string volumeKey = "[Audio]\r\nvolume=";
    ASSERT_EQ(afterPlay.find(volumeKey), 0u);
    EXPECT_GT(std::atoi(afterPlay.c_str() + volumeKey.size()), 80);

    ASSERT_EQ(runGame(), 0);
    EXPECT_EQ(saved(), afterPlay);
}

TEST_F(SettingsRun, ASectionAddedByHandSurvivesARun)
{
    prepare("[Mine]\nzeta=last\nalpha= first \n");
    ASSERT_EQ(runGame(), 0);
    EXPECT_EQ(saved().find("[Audio]"), 0u);
    EXPECT_NE(saved().find("[Mine]\r\nalpha= first \r\nzeta=last\r\n"), std::string::npos);
}

// The file is bound when it is read: a game that changes directory while it runs saves the
// player's file where it was read, and leaves the other directory's own file alone.
TEST_F(SettingsRun, TheFileReadAtTheStartReceivesTheSettingsAfterAChangeOfDirectory)
{
    rig::TemporaryDirectory elsewhere;
    writeFile(elsewhere.path("system.ini"), "[Other]\ngame=mine\n");
    prepare("[Mine]\nkept=1\n");
    ASSERT_EQ(runGame("full '" + elsewhere.path() + "'"), 0);
    EXPECT_EQ(lines(saved()).size(), 167u) << saved();
    EXPECT_NE(saved().find("[Mine]\r\nkept=1\r\n"), std::string::npos) << saved();
    EXPECT_NE(saved().find("[System]\r\nisFullScreen=1\r\n"), std::string::npos) << saved();
    EXPECT_EQ(readFile(elsewhere.path("system.ini")), "[Other]\ngame=mine\n");
}

// A full disk at the end of the run: writes past 1 KiB fail with EFBIG, the signal that would
// end the game ignored, as a shell's `trap` leaves it.
TEST_F(SettingsRun, ASaveThatFailsAtTheEndOfTheRunSaysWhyAndKeepsTheFile)
{
    prepare("[Mine]\nkept=1\n");
    const rig::CommandRun run =
        rig::runInDirectory(dir_.path(), "", "sh -c \"trap '' XFSZ; ulimit -f 1; exec " SETTINGS_GAME " window\" 2>&1");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output, "Tamo: cannot save settings to \"" + dir_.path("system.ini") + "\": File too large\n");
    EXPECT_EQ(saved(), "[Mine]\nkept=1\n");
    EXPECT_EQ(dir_.entries(), std::vector<std::string>{"system.ini"});
}

// The settings are read before main: a FIFO without a writer held the game there for ever.
TEST_F(SettingsRun, AFifoInPlaceOfTheFileIsPassedOverAndKept)
{
    ASSERT_EQ(mkfifo(dir_.path("system.ini").c_str(), 0644), 0);
    const rig::CommandRun run = rig::runInDirectory(dir_.path(), "", SETTINGS_GAME " window 2>&1");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output,
              "Tamo: cannot read settings from \"" + dir_.path("system.ini")
                  + "\": it is not a regular file; this run's settings will not be saved\n");
    struct stat status {};
    ASSERT_EQ(lstat(dir_.path("system.ini").c_str(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
    EXPECT_EQ(dir_.entries(), std::vector<std::string>{"system.ini"});
}

// A game run by root in a directory like /tmp, where another user has put a link named
// system.ini that points at one of root's files.
TEST_F(SettingsRun, AnotherUsersLinkInASharedDirectoryDoesNotRedirectTheSave)
{
    if (getuid() != 0) {
        GTEST_SKIP() << "only root can give a link to another user";
    }
    constexpr uid_t NOBODY = 65534;
    rig::TemporaryDirectory mine;
    writeFile(mine.path("precious"), "root's own\n");
    ASSERT_EQ(chmod(dir_.path().c_str(), 01777), 0);
    ASSERT_EQ(symlink(mine.path("precious").c_str(), dir_.path("system.ini").c_str()), 0);
    ASSERT_EQ(lchown(dir_.path("system.ini").c_str(), NOBODY, NOBODY), 0);
    const rig::CommandRun run = rig::runInDirectory(dir_.path(), "", SETTINGS_GAME " window 2>&1");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output,
              "Tamo: cannot save settings to \"" + dir_.path("system.ini")
                  + "\": it is another user's link in a world-writable directory\n");
    EXPECT_EQ(readFile(mine.path("precious")), "root's own\n");
    EXPECT_EQ(dir_.entries(), std::vector<std::string>{"system.ini"});
}

// A program that links the library but never starts the System writes no file nobody asked
// for, and leaves a player's file as it is, unnormalised.
TEST_F(SettingsRun, AProgramThatNeverStartsTheSystemLeavesItsDirectoryAsItWas)
{
    ASSERT_EQ(runGame("idle"), 0);
    EXPECT_EQ(dir_.entries(), std::vector<std::string>{});

    const std::string mine = "[Mine]\nzeta=last\n\n[Audio]\nvolume=150\n";
    prepare(mine);
    ASSERT_EQ(runGame("idle"), 0);
    EXPECT_EQ(saved(), mine);
    EXPECT_EQ(dir_.entries(), std::vector<std::string>{"system.ini"});
}

TEST_F(SettingsRun, AFirstRunThatChangesDirectoryCreatesTheFileWhereItStarted)
{
    rig::TemporaryDirectory elsewhere;
    ASSERT_EQ(runGame("window '" + elsewhere.path() + "'"), 0);
    EXPECT_EQ(lines(saved()).size(), 165u);
    EXPECT_EQ(elsewhere.entries(), std::vector<std::string>{});
}

}
