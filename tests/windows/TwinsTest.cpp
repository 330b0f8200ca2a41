// The Windows twins' own cases, where the games under Wine would not show a fault: the
// calls that differ from the desktop's, on real files of a temporary directory.
#include "Impl/Base/Cp932.h"
#include "Impl/Base/Environment.h"
#include "Impl/Base/ErrorLog.h"
#include "Impl/Base/PathChecks.h"
#include "Impl/Base/RegularFile.h"
#include "Impl/Base/Storage.h"
#include "Impl/Base/WrittenFiles.h"
#include "Settings/AtomicFile.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

// Bytes that the C runtime's text mode would turn: CR LF to LF, and Ctrl-Z ends the file.
const std::string BINARY = std::string("a\r\nb\n\x1a") + "c\r";

// Each test gets a directory of its own, named after the process and the test, so that runs side
// by side don't meet. The constructor makes it and the destructor removes it.
class WindowsTwins : public testing::Test {
protected:
    WindowsTwins()
        : directory_(fs::temp_directory_path()
                     / ("tamo-twins-" + std::to_string(GetCurrentProcessId()) + "-"
                        + testing::UnitTest::GetInstance()->current_test_info()->name()))
    {
        // Process numbers come round again: a directory left under the same name would upset the
        // file counts.
        fs::remove_all(directory_);
        fs::create_directories(directory_);
    }
    ~WindowsTwins() override
    {
        // Windows refuses to delete a file marked read-only, and one test leaves such a file, so
        // the attribute is cleared before the removal.
        for (const auto& entry : fs::recursive_directory_iterator(directory_)) {
            SetFileAttributesW(entry.path().c_str(), FILE_ATTRIBUTE_NORMAL);
        }
        fs::remove_all(directory_);
    }

    // An empty name gives the directory itself, with a separator at its end; several tests rely on
    // that.
    std::string path(const std::string& name) const { return (directory_ / name).string(); }
    void write(const std::string& name, const std::string& content) const
    {
        // Binary mode keeps CR LF and Ctrl-Z as given. The unnamed stream closes at the end of the
        // statement, so the content is in the file before the test goes on.
        std::ofstream(directory_ / name, std::ios::binary) << content;
    }
    std::string read(const std::string& name) const
    {
        // A missing file reads as an empty string, just as an empty one does.
        std::ifstream file(directory_ / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
    std::size_t fileCount() const
    {
        // Counts the direct entries, subdirectories included, so a temporary file left behind
        // shows up as one too many.
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(directory_), fs::directory_iterator()));
    }

private:
    fs::path directory_;
};

TEST(WindowsCp932, AJapaneseMessageBecomesUtf8AndAByteOfNoCharacterAQuestionMark)
{
    // Two characters of two bytes each become three UTF-8 bytes each, and the ASCII after them
    // passes unchanged.
    EXPECT_EQ(Tamo::utf8FromCp932("\x93\xfa\x96\x7b OK"), "\xe6\x97\xa5\xe6\x9c\xac OK");
    // Three bytes that stand for no character give one question mark each, and the letters between
    // them survive.
    EXPECT_EQ(Tamo::utf8FromCp932("a\x80z\xa0\xfd"), "a?z??");
    // 0x81 opens a two-byte character, but a space cannot finish it: only the first byte is
    // replaced, and the space is not swallowed with it.
    EXPECT_EQ(Tamo::utf8FromCp932("a\x81 z"), "a? z");
    // The string ends in the middle of a character; the conversion must not look for a second
    // byte.
    EXPECT_EQ(Tamo::utf8FromCp932("\x93"), "?");
}

TEST(WindowsStorage, TheStackAndStaticStorageAreToldFromTheHeap)
{
    static int inStaticStorage = 0;
    int onTheStack = 0;
    const auto onTheHeap = std::make_unique<int>(0);
    EXPECT_TRUE(Tamo::isInStackOrStaticStorage(&onTheStack));
    EXPECT_TRUE(Tamo::isInStackOrStaticStorage(&inStaticStorage));
    // The pointer variable is itself on the stack, so the test passes the address it holds, not
    // its own.
    EXPECT_FALSE(Tamo::isInStackOrStaticStorage(onTheHeap.get()));
}

TEST(WindowsEnvironment, AVariableIsSetRemovedAndLeftAsTheUserSetIt)
{
    Tamo::setEnvironmentVariable("TAMO_TWINS_TEST", "one");
    // getenv reads the C runtime's copy of the environment, which a change made through the
    // Windows call alone would not reach.
    EXPECT_STREQ(std::getenv("TAMO_TWINS_TEST"), "one");
    // A default gives way to a value already set; it takes effect below, once the variable has
    // been removed.
    Tamo::setEnvironmentDefault("TAMO_TWINS_TEST", "two");
    EXPECT_STREQ(std::getenv("TAMO_TWINS_TEST"), "one");
    Tamo::setEnvironmentVariable("TAMO_TWINS_TEST", nullptr);
    EXPECT_EQ(std::getenv("TAMO_TWINS_TEST"), nullptr);
    Tamo::setEnvironmentDefault("TAMO_TWINS_TEST", "two");
    EXPECT_STREQ(std::getenv("TAMO_TWINS_TEST"), "two");
    // The environment belongs to the whole process, so the variable must not outlast the test.
    Tamo::setEnvironmentVariable("TAMO_TWINS_TEST", nullptr);
}

// stat's st_ino is 0 on Windows: two files of one size on one volume must still be two.
TEST_F(WindowsTwins, TwoFilesAreTwoAndOneFileUnderTwoNamesIsOne)
{
    write("first.rec", "1234");
    write("second.rec", "5678");
    // A hard link is a second name for the same file, so neither name nor path can show that the
    // two are one.
    ASSERT_TRUE(CreateHardLinkW((fs::path(path("linked.rec"))).c_str(), fs::path(path("first.rec")).c_str(), nullptr));
    EXPECT_FALSE(Tamo::isSameFile(path("first.rec"), path("second.rec")));
    EXPECT_TRUE(Tamo::isSameFile(path("first.rec"), path("linked.rec")));
    // The same file spelled differently: comparing the path strings would call it two.
    EXPECT_TRUE(Tamo::isSameFile(path("first.rec"), path(".\\first.rec")));
    EXPECT_FALSE(Tamo::isSameFile(path("first.rec"), path("missing.rec")));
}

TEST_F(WindowsTwins, OnlyAnExistingDirectoryIsAWritableOne)
{
    write("file", "");
    EXPECT_TRUE(Tamo::isWritableDirectory(path("")));
    EXPECT_FALSE(Tamo::isWritableDirectory(path("file")));
    EXPECT_FALSE(Tamo::isWritableDirectory(path("missing")));
}

TEST_F(WindowsTwins, ARegularFileIsReadInBinaryWithItsIdentityAndSize)
{
    write("recording.rec", BINARY);
    // Same content and same size, so only the file itself can make the identities differ.
    write("other.rec", BINARY);
    const Tamo::RegularFile file(path("recording.rec").c_str());
    ASSERT_TRUE(file.isOpen()) << file.getProblem();
    EXPECT_EQ(file.getSize(), BINARY.size());
    // One byte more than the content, so that a read returning too much shows. BINARY has 8 bytes;
    // text mode would return 4, dropping the first CR and stopping at Ctrl-Z.
    std::string bytes(BINARY.size() + 1, '\0');
    EXPECT_EQ(Tamo::readSome(file.getDescriptor(), bytes.data(), bytes.size()), static_cast<long long>(BINARY.size()));
    EXPECT_EQ(bytes.substr(0, BINARY.size()), BINARY);
    const Tamo::RegularFile again(path("recording.rec").c_str());
    const Tamo::RegularFile other(path("other.rec").c_str());
    EXPECT_EQ(file.getIdentity(), again.getIdentity());
    EXPECT_NE(file.getIdentity(), other.getIdentity());
}

TEST_F(WindowsTwins, ADirectoryAndAMissingFileAreRefusedWithTheirReasons)
{
    const Tamo::RegularFile directory(path("").c_str());
    EXPECT_FALSE(directory.isOpen());
    // This tells a name that holds something other than a regular file from a name that holds
    // nothing, as below.
    EXPECT_TRUE(directory.isOfAnotherKind());
    EXPECT_EQ(directory.getProblem(), "it is a directory");
    const Tamo::RegularFile missing(path("missing").c_str());
    EXPECT_FALSE(missing.isOfAnotherKind());
    EXPECT_EQ(missing.getProblem(), "No such file or directory");
}

TEST_F(WindowsTwins, AFileIsWrittenInBinaryAndReplacesWhatHasItsName)
{
    write("picture.png", "the old picture");
    const std::string temporary = Tamo::temporaryNameFor(path("picture.png"));
    // Creating refuses a name already taken, so the old picture stays until the finished file
    // replaces it.
    EXPECT_EQ(Tamo::createNewFile(path("picture.png")), nullptr);
    std::FILE* file = Tamo::createNewFile(temporary);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(std::fwrite(BINARY.data(), 1, BINARY.size(), file), BINARY.size());
    EXPECT_TRUE(Tamo::isOnDisk(file));
    // Closed before the replacement, since Windows normally won't rename a file that the C runtime
    // holds open.
    std::fclose(file);
    EXPECT_TRUE(Tamo::replaceWith(temporary, path("picture.png")));
    EXPECT_EQ(read("picture.png"), BINARY);
    EXPECT_EQ(fileCount(), 1u);
}

TEST_F(WindowsTwins, ARecordingIsRewrittenFromItsStartInBinary)
{
    // Longer than the 8 bytes of BINARY, so that a rewrite without truncation would leave a tail
    // of the old text.
    write("input.rec", "an older and longer recording");
    std::string whyNot;
    std::FILE* file = Tamo::rewriteFile(path("input.rec"), whyNot);
    ASSERT_NE(file, nullptr) << whyNot;
    std::fwrite(BINARY.data(), 1, BINARY.size(), file);
    std::fclose(file);
    EXPECT_EQ(read("input.rec"), BINARY);
    EXPECT_EQ(Tamo::rewriteFile(path(""), whyNot), nullptr);
    EXPECT_FALSE(whyNot.empty());
}

TEST_F(WindowsTwins, TheSaveReplacesTheFileWholeAndLeavesNothingBeside)
{
    write("system.ini", "[Audio]\r\nvolume=50\r\n");
    const Tamo::Replacement replaced = Tamo::replaceFileContent(path("system.ini"), BINARY);
    EXPECT_TRUE(replaced) << replaced.failure;
    EXPECT_EQ(read("system.ini"), BINARY);
    EXPECT_TRUE(Tamo::replaceFileContent(path("new.ini"), "new"));
    EXPECT_EQ(read("new.ini"), "new");
    // Just system.ini and new.ini: neither save left its temporary file.
    EXPECT_EQ(fileCount(), 2u);
}

TEST_F(WindowsTwins, TheSaveKeepsAReadOnlyFileAndRefusesADirectory)
{
    write("system.ini", "kept");
    ASSERT_TRUE(SetFileAttributesW(fs::path(path("system.ini")).c_str(), FILE_ATTRIBUTE_READONLY));
    const Tamo::Replacement readOnly = Tamo::replaceFileContent(path("system.ini"), "lost");
    EXPECT_FALSE(readOnly);
    EXPECT_EQ(readOnly.failure, "it is read-only");
    EXPECT_EQ(read("system.ini"), "kept");
    fs::create_directory(path("folder.ini"));
    EXPECT_EQ(Tamo::replaceFileContent(path("folder.ini"), "lost").failure, "it is a directory");
}

// A leftover of a save that was killed, by a process that no longer runs, goes at the next
// save; one by the running process's own number is its own temporary file.
TEST_F(WindowsTwins, AKilledSavesLeftoverGoesAtTheNextSave)
{
    write("system.ini", "old");
    // The number in the name is the process that was saving. Windows process numbers are multiples
    // of four, so 999999 belongs to no running process.
    write("system.ini.999999.tmp", "a killed save's");
    EXPECT_TRUE(Tamo::replaceFileContent(path("system.ini"), "new"));
    EXPECT_FALSE(fs::exists(path("system.ini.999999.tmp")));
    EXPECT_EQ(fileCount(), 1u);
}

// The log's bounds, made small: what one run adds, and the size past which a run starts anew.
TEST_F(WindowsTwins, TheLogTakesEachRunsLinesUpToItsBoundsAndSaysWhereItStopped)
{
    const std::wstring directory = fs::path(path("")).wstring();
    // One run may add 64 bytes, and a log larger than 40 is set aside when the next run writes.
    const Tamo::ErrorLog::Limits limits{64, 40};
    Tamo::ErrorLog first(directory, limits);
    EXPECT_TRUE(first.append("one report\n"));
    EXPECT_TRUE(first.append("a box's text\nof two lines\n"));
    EXPECT_EQ(read("tamo.log"), "one report\r\na box's text\r\nof two lines\r\n");
    // The log holds 40 bytes and this line needs 32 with its CR LF: 72 is past 64, so the notice
    // is written in its place.
    EXPECT_TRUE(first.append("a line past what a run may add\n"));
    // These 14 bytes would still have fitted beside the first 40, but a run that has stopped stays
    // stopped, and the notice is not repeated. Both calls still return true.
    EXPECT_TRUE(first.append("and one more\n"));
    const std::string full =
        "one report\r\na box's text\r\nof two lines\r\n"
        "Tamo: this run's later lines are left out: the log has taken all that one run may add\r\n";
    EXPECT_EQ(read("tamo.log"), full);

    // A new object stands for a new run. The full log is past 40 bytes, so it moves to
    // tamo-old.log and a fresh one begins.
    Tamo::ErrorLog second(directory, limits);
    EXPECT_TRUE(second.append("the next run\n"));
    EXPECT_EQ(read("tamo-old.log"), full);
    EXPECT_EQ(read("tamo.log"), "the next run\r\n");
    // The log now holds 14 bytes, within the 40, so this run adds to it and the old log stays as
    // it is.
    Tamo::ErrorLog third(directory, limits);
    EXPECT_TRUE(third.append("and the run after\n"));
    EXPECT_EQ(read("tamo.log"), "the next run\r\nand the run after\r\n");
    EXPECT_EQ(fileCount(), 2u);
}

TEST_F(WindowsTwins, ALogThatCannotBeWrittenSaysSo)
{
    // The directory does not exist, and the bounds are ample, so the failure can only come from
    // opening the file.
    Tamo::ErrorLog log(fs::path(path("missing")).wstring(), {1024, 1024});
    EXPECT_FALSE(log.append("a report\n"));
}

}
