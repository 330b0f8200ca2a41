// Linked into every test executable: tests write only into temporary directories of their own,
// and leave the directory they were started in as they found it, whether ctest started them
// in build/run/NAME or someone by hand in the source tree.
//
// The library binds system.ini to the directory that is current when it loads, before main
// runs, and writes it back at the end once a System has started. So the executable loads its
// libraries in a new directory, returns to the one it was started in before its first test,
// and removes the new one, with whatever the library saved into it, when it exits. After its
// last test it fails if any entry of the start directory is new, gone or changed.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Plain buffers: they are filled before the C++ libraries are initialised.
char settingsDirectory[] = "/tmp/tamo-settings-XXXXXX";
char startDirectory[4096];
pid_t owner;

void removeSettingsDirectory()
{
    // A forked child that exits leaves the directory to the process that made it.
    if (getpid() != owner) {
        return;
    }
    if (DIR* directory = opendir(settingsDirectory)) {
        while (const dirent* entry = readdir(directory)) {
            if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) {
                unlinkat(dirfd(directory), entry->d_name, 0);
            }
        }
        closedir(directory);
    }
    rmdir(settingsDirectory);
}

void enterSettingsDirectory(int, char**, char**)
{
    if (getcwd(startDirectory, sizeof startDirectory) == nullptr || mkdtemp(settingsDirectory) == nullptr
        || chdir(settingsDirectory) != 0) {
        std::fprintf(stderr, "tests: cannot load the libraries in a directory of their own: %s\n",
                     std::strerror(errno));
        std::_Exit(1);
    }
    owner = getpid();
    // Registered before any library's static objects, so it runs after their destructors:
    // after the settings' save at the end.
    std::atexit(removeSettingsDirectory);
}

// The executable's preinit functions run before every library's initialisation.
__attribute__((section(".preinit_array"), used)) void (*const enterAtLoad)(int, char**,
                                                                           char**) = enterSettingsDirectory;

// Each entry's type, size and time of change, enough to see a file written.
std::map<std::string, std::string> entriesOf(const char* path)
{
    std::map<std::string, std::string> entries;
    DIR* directory = opendir(path);
    if (directory == nullptr) {
        return entries;
    }
    while (const dirent* entry = readdir(directory)) {
        struct stat status {};
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0
            && fstatat(dirfd(directory), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0) {
            entries[entry->d_name] = std::to_string(status.st_mode) + " " + std::to_string(status.st_size) + " "
                + std::to_string(status.st_mtim.tv_sec) + "." + std::to_string(status.st_mtim.tv_nsec);
        }
    }
    closedir(directory);
    return entries;
}

class StartDirectory : public testing::Environment {
public:
    void SetUp() override
    {
        ASSERT_EQ(chdir(startDirectory), 0) << "cannot return to " << startDirectory << ": " << std::strerror(errno);
        before_ = entriesOf(startDirectory);
    }

    void TearDown() override
    {
        const std::map<std::string, std::string> after = entriesOf(startDirectory);
        std::string changes;
        for (const auto& [name, state] : after) {
            const auto found = before_.find(name);
            changes += found == before_.end() ? " new " + name : found->second != state ? " changed " + name : "";
        }
        for (const auto& entry : before_) {
            changes += after.count(entry.first) == 0 ? " gone " + entry.first : "";
        }
        EXPECT_EQ(changes, "") << "the tests wrote where they were started, in " << startDirectory
                               << ", instead of a temporary directory of their own";
    }

private:
    std::map<std::string, std::string> before_;
};

const testing::Environment* const startDirectoryKept = testing::AddGlobalTestEnvironment(new StartDirectory);

}
