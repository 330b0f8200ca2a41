#include "Settings/IniFileA.h"

#include "rig/Environment.h"
#include "rig/Files.h"
#include "rig/StderrCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <memory>
#include <random>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Tamo::CIniFileA;

using rig::readFile;
using rig::writeFile;

constexpr uid_t NOBODY = 65534;

// A fresh directory per test, removed with what it holds.
class IniFileOnDisk : public testing::Test {
protected:
    std::string path(const std::string& name) const { return dir_.path(name); }
    std::vector<std::string> entries() const { return dir_.entries(); }

    rig::TemporaryDirectory dir_;
};

TEST_F(IniFileOnDisk, TheDestructorWritesTheDocumentToTheFileItWasLoadedFrom)
{
    writeFile(path("system.ini"), "[System]\nisFullScreen=1\n#comment\n[Audio]\nvolume=80\n");
    {
        CIniFileA ini(path("system.ini"), false);
        EXPECT_EQ(ini.getValue("system", "ISFULLSCREEN", "0"), "1");
    }
    EXPECT_EQ(readFile(path("system.ini")), "[Audio]\r\nvolume=80\r\n[System]\r\nisFullScreen=1\r\n");
}

TEST_F(IniFileOnDisk, ADocumentForAMissingFileCreatesItWhenDestroyed)
{
    {
        CIniFileA ini(path("new.ini"), false);
    }
    struct stat status;
    ASSERT_EQ(stat(path("new.ini").c_str(), &status), 0);
    EXPECT_EQ(status.st_size, 0);
}

TEST_F(IniFileOnDisk, LoadingAMissingFileFailsKeepsTheContentAndRemembersTheName)
{
    auto ini = std::make_unique<CIniFileA>(path("first.ini"), false);
    ini->setValue("a", "x", "1");
    EXPECT_FALSE(ini->load(path("missing.ini"), false));
    EXPECT_EQ(ini->getValue("a", "x", "?"), "1");
    ini.reset();
    EXPECT_EQ(readFile(path("missing.ini")), "[a]\r\nx=1\r\n");
}

TEST_F(IniFileOnDisk, SavingReplacesTheFileWholeAndLeavesNoOtherFileBehind)
{
    writeFile(path("system.ini"), std::string(10000, 'x'));
    CIniFileA ini(path("unused.ini"), false);
    ini.setValue("Audio", "volume", "80");
    EXPECT_TRUE(ini.save(path("system.ini")));
    EXPECT_EQ(readFile(path("system.ini")), "[Audio]\r\nvolume=80\r\n");
    ini.removeAllSections();
    EXPECT_TRUE(ini.save(path("system.ini")));
    EXPECT_EQ(readFile(path("system.ini")), "");
    const auto names = entries();
    EXPECT_EQ(names, std::vector<std::string>{"system.ini"});
}

TEST_F(IniFileOnDisk, AReadOnlyFileIsLeftUntouched)
{
    writeFile(path("system.ini"), "[Audio]\nvolume=10\n");
    chmod(path("system.ini").c_str(), 0444);
    CIniFileA ini(path("unused.ini"), false);
    ini.setValue("Audio", "volume", "99");
    EXPECT_FALSE(ini.save(path("system.ini")));
    EXPECT_EQ(readFile(path("system.ini")), "[Audio]\nvolume=10\n");
}

// The save runs in a child process as a user without privileges (the tests may run as root,
// whom no permission stops), in a directory it may read but not write.
TEST_F(IniFileOnDisk, AWritableFileInADirectoryThatRefusesNewFilesIsRewrittenInPlace)
{
    const std::string locked = path("locked");
    ASSERT_EQ(mkdir(locked.c_str(), 0755), 0);
    writeFile(locked + "/system.ini", "[Audio]\nvolume=10\n");
    chmod(locked.c_str(), 0555);
    chmod((locked + "/system.ini").c_str(), 0666);
    chmod(dir_.path().c_str(), 0755);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const bool isUnprivileged = getuid() != 0 || (setgid(NOBODY) == 0 && setuid(NOBODY) == 0);
        CIniFileA ini(locked + "/unused.ini", false);
        ini.setValue("Audio", "volume", "99");
        _exit(isUnprivileged && ini.save(locked + "/system.ini") ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    chmod(locked.c_str(), 0755);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(readFile(locked + "/system.ini"), "[Audio]\r\nvolume=99\r\n");
}

TEST_F(IniFileOnDisk, AFileInAMissingDirectoryCannotBeSaved)
{
    CIniFileA ini(path("unused.ini"), false);
    EXPECT_FALSE(ini.save(path("no-such-dir/system.ini")));
}

// What a child process changes about itself before it saves, so that a save fails as it does
// for a player; false when it cannot (the tests are not run as root).
using Restriction = bool (*)();

bool asItIs() { return true; }

// The tests may run as root, whom no permission stops.
bool asAPlayerWithoutPrivileges() { return getuid() != 0 || (setgid(NOBODY) == 0 && setuid(NOBODY) == 0); }

// Writes past 1 KiB fail as on a full disk (EFBIG instead of the signal that would end the game).
bool withAFullDisk()
{
    const rlimit limit{1024, 1024};
    return signal(SIGXFSZ, SIG_IGN) != SIG_ERR && setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

// Runs `work` in a child process, so that what it changes about the process ends with it, and
// gives the status it returned; -1 when it did not return, as when the alarm ends a hang.
// Standard error is shared, so a capture in the test sees the child's lines.
int inChild(const std::function<int()>& work)
{
    const pid_t child = fork();
    if (child == 0) {
        alarm(30);  // a load or a save that hangs fails the test instead
        _exit(work());
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Saves a document larger than the full disk's 1 KiB to `fileName` in a child process. 0 when
// the save succeeded, 1 when it failed, 2 when the restriction could not be made.
int saveInChild(Restriction restriction, const std::string& fileName)
{
    return inChild([&] {
        if (!restriction()) {
            return 2;
        }
        CIniFileA ini("/nonexistent-directory/never.ini", false, false);
        ini.setValue("Audio", "volume", std::string(4096, '9'));
        return ini.save(fileName) ? 0 : 1;
    });
}

const char OLD_CONTENT[] = "[Audio]\nvolume=10\n";

struct UnwritableFile {
    const char* name;
    void (*prepare)(const rig::TemporaryDirectory& dir);
    Restriction restriction;
    const char* file;
    const char* reason;
};

void writeOldContent(const rig::TemporaryDirectory& dir) { writeFile(dir.path("system.ini"), OLD_CONTENT); }

const UnwritableFile UNWRITABLE_FILES[] = {
    {"AMissingDirectory", [](const rig::TemporaryDirectory&) {}, asItIs, "no-such-dir/system.ini",
     "No such file or directory"},
    {"AReadOnlyFile",
     [](const rig::TemporaryDirectory& dir) {
         writeOldContent(dir);
         chmod(dir.path("system.ini").c_str(), 0444);
     },
     asItIs, "system.ini", "it is read-only"},
    {"ADirectoryThePlayerCannotWrite", [](const rig::TemporaryDirectory& dir) { chmod(dir.path().c_str(), 0555); },
     asAPlayerWithoutPrivileges, "system.ini", "Permission denied"},
    {"AFullDisk", writeOldContent, withAFullDisk, "system.ini", "File too large"},
};

void PrintTo(const UnwritableFile& file, std::ostream* out) { *out << file.name; }

class UnwritableSettings : public testing::TestWithParam<UnwritableFile> {
protected:
    rig::TemporaryDirectory dir_;
};

// The file and its directory stay as they were, and one line says why.
TEST_P(UnwritableSettings, ASaveThatFailsSaysWhyInOneLineAndLeavesTheFileAsItWas)
{
    GetParam().prepare(dir_);
    const std::vector<std::string> before = dir_.entries();
    const std::string fileName = dir_.path(GetParam().file);
    const rig::StderrCapture captured;
    ASSERT_EQ(saveInChild(GetParam().restriction, fileName), 1);
    EXPECT_EQ(captured.text(), "Tamo: cannot save settings to \"" + fileName + "\": " + GetParam().reason + "\n");
    EXPECT_EQ(dir_.entries(), before);
    if (!before.empty()) {
        EXPECT_EQ(readFile(dir_.path("system.ini")), OLD_CONTENT);
    }
}

TEST_P(UnwritableSettings, TheLineIsSilencedByTamoQuiet)
{
    GetParam().prepare(dir_);
    const rig::ScopedVariable quiet("TAMO_QUIET", "1");
    const rig::StderrCapture captured;
    ASSERT_EQ(saveInChild(GetParam().restriction, dir_.path(GetParam().file)), 1);
    EXPECT_EQ(captured.text(), "");
}

INSTANTIATE_TEST_SUITE_P(IniFile, UnwritableSettings, testing::ValuesIn(UNWRITABLE_FILES),
                         [](const testing::TestParamInfo<UnwritableFile>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(IniFileOnDisk, SavingKeepsTheFilesPermissionsAndALinkStaysALink)
{
    writeFile(path("real.ini"), "");
    chmod(path("real.ini").c_str(), 0640);
    ASSERT_EQ(symlink("real.ini", path("link.ini").c_str()), 0);
    CIniFileA ini(path("unused.ini"), false);
    ini.setValue("s", "k", "v");
    EXPECT_TRUE(ini.save(path("link.ini")));
    struct stat status;
    ASSERT_EQ(lstat(path("link.ini").c_str(), &status), 0);
    EXPECT_TRUE(S_ISLNK(status.st_mode));
    ASSERT_EQ(stat(path("real.ini").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0640u);
    EXPECT_EQ(readFile(path("real.ini")), "[s]\r\nk=v\r\n");
}

// A link to one of the game user's files, in a directory that others may write to: the save
// follows it only where the kernel's protected-symlinks rule would, so another user cannot
// point it at a file of the game's user.
struct SharedLink {
    const char* name;
    bool isNobodysLink;  // else the game user's own
    mode_t directoryMode;
    bool isNobodysDirectory;  // else the game user's own
    bool isFollowed;
};

const SharedLink SHARED_LINKS[] = {
    {"AnotherUsersLinkInAStickyWorldWritableDirectory", true, 01777, false, false},
    {"TheGameUsersOwnLink", false, 01777, false, true},
    {"TheDirectoryOwnersLink", true, 01777, true, true},
    {"ALinkInADirectoryWithoutTheStickyBit", true, 0777, false, true},
    {"ALinkInAStickyDirectoryOthersCannotWrite", true, 01775, false, true},
};

void PrintTo(const SharedLink& link, std::ostream* out) { *out << link.name; }

const char FOREIGN_LINK[] = "it is another user's link in a world-writable directory";

class LinkInASharedDirectory : public testing::TestWithParam<SharedLink> {
protected:
    void SetUp() override
    {
        if (getuid() != 0) {
            GTEST_SKIP() << "only root can give a link to another user";
        }
        writeFile(victim(), OLD_CONTENT);
    }

    std::string victim() const { return dir_.path("victim.ini"); }

    // A link to the victim named `name` in the shared directory, owned by nobody or by the game user.
    std::string plantLink(const std::string& name, const std::string& target, bool isNobodys) const
    {
        const std::string link = shared_.path(name);
        EXPECT_EQ(symlink(target.c_str(), link.c_str()), 0);
        EXPECT_EQ(lchown(link.c_str(), isNobodys ? NOBODY : getuid(), isNobodys ? NOBODY : getgid()), 0);
        return link;
    }

    void shareDirectory(mode_t mode, bool isNobodys) const
    {
        EXPECT_EQ(chmod(shared_.path().c_str(), mode), 0);
        EXPECT_EQ(chown(shared_.path().c_str(), isNobodys ? NOBODY : getuid(), isNobodys ? NOBODY : getgid()), 0);
    }

    // Saves through `fileName` and checks that the victim and the link are as expected.
    void expectSaveThrough(const std::string& fileName, const std::string& link, bool isFollowed) const
    {
        const rig::StderrCapture captured;
        CIniFileA ini("/nonexistent-directory/never.ini", false, false);
        ini.setValue("Audio", "volume", "99");
        EXPECT_EQ(ini.save(fileName), isFollowed);
        EXPECT_EQ(readFile(victim()), isFollowed ? "[Audio]\r\nvolume=99\r\n" : OLD_CONTENT);
        EXPECT_EQ(captured.text(),
                  isFollowed ? "" : "Tamo: cannot save settings to \"" + fileName + "\": " + FOREIGN_LINK + "\n");
        struct stat status {};
        EXPECT_EQ(lstat(link.c_str(), &status), 0);
        EXPECT_TRUE(S_ISLNK(status.st_mode));
    }

    rig::TemporaryDirectory dir_;
    rig::TemporaryDirectory shared_;
};

TEST_P(LinkInASharedDirectory, IsFollowedOnlyAsTheKernelsRuleAllows)
{
    const SharedLink& param = GetParam();
    shareDirectory(param.directoryMode, param.isNobodysDirectory);
    const std::string link = plantLink("system.ini", victim(), param.isNobodysLink);
    expectSaveThrough(link, link, param.isFollowed);
    EXPECT_EQ(shared_.entries(), std::vector<std::string>{"system.ini"});
}

INSTANTIATE_TEST_SUITE_P(IniFile, LinkInASharedDirectory, testing::ValuesIn(SHARED_LINKS),
                         [](const testing::TestParamInfo<SharedLink>& info) { return std::string(info.param.name); });

// Each link on the way is judged where it lies: one reached through the game user's own link,
// and one that stands for a directory of the path.
TEST_F(LinkInASharedDirectory, AnotherUsersLinkOnTheWayIsNotFollowedEither)
{
    shareDirectory(01777, false);
    const std::string planted = plantLink("planted.ini", victim(), true);
    const std::string own = dir_.path("system.ini");
    ASSERT_EQ(symlink(planted.c_str(), own.c_str()), 0);
    expectSaveThrough(own, planted, false);

    const std::string directoryLink = plantLink("settings", dir_.path(), true);
    expectSaveThrough(directoryLink + "/victim.ini", directoryLink, false);
}

// A process that has ended, waited for, so that its number names no process.
pid_t endedProcess()
{
    const pid_t child = fork();
    if (child == 0) {
        _exit(0);
    }
    waitpid(child, nullptr, 0);
    return child;
}

// The save runs as a user without privileges, for whom process 1 is alive but cannot be
// signalled.
TEST_F(IniFileOnDisk, ASaveRemovesTheTemporaryFilesOfEndedSavesAndNothingElse)
{
    const std::string ended = std::to_string(endedProcess());
    const std::vector<std::string> kept = {
        "system.ini.1.tmp",
        "system.ini.0" + ended + ".tmp",
        "system.ini." + ended + ".tmp.bak",
        "system.ini." + ended + "x.tmp",
        "system.ini..tmp",
        "system.ini.-" + ended + ".tmp",
        "other.ini." + ended + ".tmp",
        "system.ini." + ended + ".TMP",
    };
    writeFile(path("system.ini." + ended + ".tmp"), "[Audio]\r\nvol");
    for (const std::string& name : kept) {
        writeFile(path(name), "x");
    }
    chmod(dir_.path().c_str(), 0777);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const bool isUnprivileged = getuid() != 0 || (setgid(NOBODY) == 0 && setuid(NOBODY) == 0);
        CIniFileA ini(path("unused.ini"), false);
        ini.setValue("Audio", "volume", "80");
        _exit(isUnprivileged && ini.save(path("system.ini")) ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    std::vector<std::string> expected = kept;
    expected.push_back("system.ini");
    std::vector<std::string> names = entries();
    std::sort(expected.begin(), expected.end());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, expected);
}

struct BadFile {
    const char* name;
    std::string content;
};

std::string garbage()
{
    std::mt19937 random(7);
    std::string bytes(1 << 20, '\0');
    for (char& c : bytes) {
        c = static_cast<char>(random());
    }
    return bytes;
}

TEST_F(IniFileOnDisk, DamagedFilesLoadWithoutACrashOrAHang)
{
    const BadFile files[] = {
        {"binary garbage", garbage()},
        {"NUL bytes", std::string("[s\0x]\nk\0=v\0w\n", 14)},
        {"a line as long as the largest file", "[s]\nk=" + std::string((1 << 20) - 6, 'v')},
        {"nothing but line ends", std::string(1 << 20, '\n')},
        {"no final LF", "[s]\nk=v"},
    };
    for (const BadFile& file : files) {
        writeFile(path("bad.ini"), file.content);
        CIniFileA ini(path("unused.ini"), false);
        EXPECT_TRUE(ini.load(path("bad.ini"), false)) << file.name;
    }
    CIniFileA ini(path("bad.ini"), false);
    EXPECT_EQ(ini.getValue("s", "k", "?"), "v");
}

TEST_F(IniFileOnDisk, ADirectoryInPlaceOfTheFileLoadsNothingAndIsNotReplaced)
{
    ASSERT_EQ(mkdir(path("system.ini").c_str(), 0755), 0);
    {
        CIniFileA ini(path("system.ini"), false);
        ini.setValue("s", "k", "v");
        EXPECT_TRUE(ini.getSections().size() == 1);
    }
    struct stat status;
    ASSERT_EQ(stat(path("system.ini").c_str(), &status), 0);
    EXPECT_TRUE(S_ISDIR(status.st_mode));
}

// What stands where the settings file should be, made at the file's name, and the reason that
// the line gives.
struct NoSettingsFile {
    const char* name;
    void (*make)(const std::string& fileName);
    const char* reason;
};

const std::string LARGE_FILE = "[Audio]\nvolume=10\n" + std::string(1 << 20, '#');

const NoSettingsFile NO_SETTINGS_FILES[] = {
    {"ADirectory", [](const std::string& fileName) { mkdir(fileName.c_str(), 0755); }, "it is a directory"},
    // Read before the mend, a FIFO without a writer blocked the load for ever.
    {"AFifo", [](const std::string& fileName) { mkfifo(fileName.c_str(), 0644); }, "it is not a regular file"},
    // /dev/zero grew the document until memory ran out; /dev/null is the same kind of file.
    {"ALinkToADevice", [](const std::string& fileName) { symlink("/dev/null", fileName.c_str()); },
     "it is not a regular file"},
    {"AFileLargerThan1MiB", [](const std::string& fileName) { writeFile(fileName, LARGE_FILE); },
     "it is larger than 1 MiB"},
};

void PrintTo(const NoSettingsFile& file, std::ostream* out) { *out << file.name; }

// The type and content of what the path names, as a comparison can show it.
std::string describe(const std::string& fileName)
{
    struct stat status {};
    if (lstat(fileName.c_str(), &status) != 0) {
        return "nothing";
    }
    if (S_ISREG(status.st_mode)) {
        return "a file of " + std::to_string(status.st_size) + " bytes: " + readFile(fileName).substr(0, 20);
    }
    return "mode " + std::to_string(status.st_mode & S_IFMT);
}

class NoSettingsFileInPlace : public testing::TestWithParam<NoSettingsFile> {
protected:
    rig::TemporaryDirectory dir_;
};

// The document is loaded and destroyed, as the settings are across a run, in a child process
// that a hang cannot hold up for ever.
TEST_P(NoSettingsFileInPlace, IsPassedOverWithOneLineAndNotReplacedAtTheSave)
{
    const std::string fileName = dir_.path("system.ini");
    GetParam().make(fileName);
    const std::string before = describe(fileName);
    const rig::StderrCapture captured;
    const int status = inChild([&] {
        CIniFileA ini(fileName, false);
        const bool isLoaded = !ini.getSections().empty();
        ini.setValue("Audio", "volume", "99");
        return isLoaded ? 1 : 0;
    });
    EXPECT_EQ(status, 0) << "1: something was loaded, -1: the load or the save did not end";
    EXPECT_EQ(captured.text(),
              "Tamo: cannot read settings from \"" + fileName + "\": " + GetParam().reason
                  + "; this run's settings will not be saved\n");
    EXPECT_EQ(describe(fileName), before);
    EXPECT_EQ(dir_.entries(), std::vector<std::string>{"system.ini"});
}

TEST_P(NoSettingsFileInPlace, LoadingItLaterFailsAndKeepsTheDocument)
{
    GetParam().make(dir_.path("system.ini"));
    const rig::ScopedVariable quiet("TAMO_QUIET", "1");
    const int status = inChild([&] {
        CIniFileA ini("/nonexistent-directory/never.ini", false, false);
        ini.setValue("Audio", "volume", "99");
        const bool isLoaded = ini.load(dir_.path("system.ini"), false);
        return !isLoaded && ini.getValue("Audio", "volume", "") == "99" ? 0 : 1;
    });
    EXPECT_EQ(status, 0);
}

INSTANTIATE_TEST_SUITE_P(IniFile, NoSettingsFileInPlace, testing::ValuesIn(NO_SETTINGS_FILES),
                         [](const testing::TestParamInfo<NoSettingsFile>& info) {
                             return std::string(info.param.name);
                         });

}
