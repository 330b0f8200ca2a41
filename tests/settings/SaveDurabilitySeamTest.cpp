// What makes a save survive a crash, as the calls reach the system: the new content written
// beside the file and forced to disk, renamed over the file, and then the directory that holds
// the new entry forced to disk. The save's open, write, fsync and rename are wrapped at link
// time (see CMakeLists.txt); each wrapper notes which file of the test's directory the call
// concerns and hands it on to the system's own.
#include "Settings/AtomicFile.h"

#include "rig/Files.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdarg>
#include <cstdlib>
#include <fcntl.h>
#include <map>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

struct Trace {
    std::string directory;  // only calls on what it holds are noted, by names relative to it
    std::map<int, std::string> openFiles;
    std::vector<std::string> calls;
};

Trace& trace()
{
    static Trace t;
    return t;
}

// The name relative to the traced directory ("." for the directory itself), or empty for a
// file elsewhere.
std::string tracedName(const char* path)
{
    const std::string& directory = trace().directory;
    const std::string name = path;
    if (directory.empty() || name.compare(0, directory.size(), directory) != 0) {
        return "";
    }
    if (name.size() == directory.size()) {
        return ".";
    }
    return name[directory.size()] == '/' ? name.substr(directory.size() + 1) : "";
}

std::string nameOf(int fd)
{
    const auto file = trace().openFiles.find(fd);
    return file != trace().openFiles.end() ? file->second : "";
}

// A write that goes on where the one before stopped is the same step.
void note(const std::string& call)
{
    std::vector<std::string>& calls = trace().calls;
    if (calls.empty() || calls.back() != call || call.rfind("write ", 0) != 0) {
        calls.push_back(call);
    }
}

}

extern "C" {

int __real_open(const char* path, int flags, ...);
ssize_t __real_write(int fd, const void* data, size_t size);
int __real_fsync(int fd);
int __real_rename(const char* from, const char* to);

int __wrap_open(const char* path, int flags, ...)
{
    mode_t mode = 0;
    if ((flags & O_CREAT) != 0) {
        va_list arguments;
        va_start(arguments, flags);
        mode = static_cast<mode_t>(va_arg(arguments, int));
        va_end(arguments);
    }
    const int fd = __real_open(path, flags, mode);
    if (fd >= 0) {
        trace().openFiles[fd] = tracedName(path);  // a number reused forgets the file closed before
    }
    return fd;
}

ssize_t __wrap_write(int fd, const void* data, size_t size)
{
    if (!nameOf(fd).empty()) {
        note("write " + nameOf(fd));
    }
    return __real_write(fd, data, size);
}

int __wrap_fsync(int fd)
{
    if (!nameOf(fd).empty()) {
        note("fsync " + nameOf(fd));
    }
    return __real_fsync(fd);
}

int __wrap_rename(const char* from, const char* to)
{
    if (!tracedName(from).empty() || !tracedName(to).empty()) {
        note("rename " + tracedName(from) + " " + tracedName(to));
    }
    return __real_rename(from, to);
}
}

namespace {

// The file a game saves to, made in `directory`, and the file that the save replaces,
// relative to it.
struct SavedFile {
    const char* name;
    std::string (*make)(const std::string& directory);
    const char* replaced;
};

const SavedFile SAVED_FILES[] = {
    {"AnExistingFile",
     [](const std::string& directory) {
         rig::writeFile(directory + "/system.ini", "[Audio]\nvolume=10\n");
         return directory + "/system.ini";
     },
     "system.ini"},
    {"ANewFile", [](const std::string& directory) { return directory + "/system.ini"; }, "system.ini"},
    // The file the link names is replaced, so its own directory holds the new entry.
    {"ALinkToAFileInAnotherDirectory",
     [](const std::string& directory) {
         mkdir((directory + "/real").c_str(), 0755);
         rig::writeFile(directory + "/real/system.ini", "");
         symlink("real/system.ini", (directory + "/system.ini").c_str());
         return directory + "/system.ini";
     },
     "real/system.ini"},
};

void PrintTo(const SavedFile& file, std::ostream* out) { *out << file.name; }

class SaveDurability : public testing::TestWithParam<SavedFile> {
protected:
    void SetUp() override
    {
        char resolved[PATH_MAX];
        ASSERT_NE(realpath(dir_.path().c_str(), resolved), nullptr);
        trace() = Trace{resolved, {}, {}};
    }

    void TearDown() override { trace() = Trace(); }

    rig::TemporaryDirectory dir_;
};

TEST_P(SaveDurability, TheContentReachesTheDiskBeforeTheRenameAndTheRenameAfterIt)
{
    const std::string fileName = GetParam().make(trace().directory);
    ASSERT_TRUE(Tamo::replaceFileContent(fileName, "[Audio]\r\nvolume=99\r\n"));
    const std::string replaced = GetParam().replaced;
    const std::string temporary = replaced + "." + std::to_string(getpid()) + ".tmp";
    const std::size_t slash = replaced.rfind('/');
    const std::string directory = slash == std::string::npos ? "." : replaced.substr(0, slash);
    EXPECT_EQ(trace().calls,
              (std::vector<std::string>{"write " + temporary, "fsync " + temporary,
                                        "rename " + temporary + " " + replaced, "fsync " + directory}));
    EXPECT_EQ(rig::readFile(trace().directory + "/" + replaced), "[Audio]\r\nvolume=99\r\n");
}

INSTANTIATE_TEST_SUITE_P(Settings, SaveDurability, testing::ValuesIn(SAVED_FILES),
                         [](const testing::TestParamInfo<SavedFile>& info) { return std::string(info.param.name); });

}
