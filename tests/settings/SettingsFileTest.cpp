// The settings file of a process that loads the library but never starts the System (a tool,
// a unit test of a game's code): read when the library is loaded, never written, so the
// directory stays as it was. A started System's save is the settings run test's.
#include "rig/Files.h"
#include "rig/KeepLibrariesLoaded.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <fstream>
#include <string>
#include <vector>

namespace {

using rig::readFile;

class SettingsFile : public testing::Test {
protected:
    // The library's own dependencies stay loaded, so that only the library itself is unloaded.
    static void keepDependenciesLoaded()
    {
        for (const char* name : {"libSDL-1.2.so.0", "libSDL_mixer-1.2.so.0", "libGL.so.1", "libpng16.so.16"}) {
            dlopen(name, RTLD_NOW | RTLD_GLOBAL);
        }
    }

    static void loadAndUnloadTheLibrary()
    {
        keepDependenciesLoaded();
        void* library = dlopen(TAMO_LIBRARY_FILE, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(library, nullptr) << dlerror();
        ASSERT_EQ(rig::unloadLibrary(library), 0);
        // A symbol that pins the library (GCC's unique symbols, a NODELETE flag) would keep
        // it here, and its settings unsaved, until the process ends.
        ASSERT_EQ(dlopen(TAMO_LIBRARY_FILE, RTLD_NOW | RTLD_NOLOAD), nullptr)
            << TAMO_LIBRARY_FILE << " is still loaded after its only handle was closed";
    }

    rig::TemporaryDirectory dir_;
    rig::CurrentDirectory current_{dir_.path()};
};

TEST_F(SettingsFile, UnloadingWithoutAStartCreatesNoFile)
{
    loadAndUnloadTheLibrary();
    EXPECT_EQ(dir_.entries(), std::vector<std::string>{});
}

TEST_F(SettingsFile, UnloadingWithoutAStartLeavesTheFileByteForByte)
{
    const std::string mine = "# mine\n[Mine]\nb=2\na=1\n\n[system]\nISFULLSCREEN=1\n";
    std::ofstream("system.ini", std::ios::binary) << mine;
    loadAndUnloadTheLibrary();
    EXPECT_EQ(readFile("system.ini"), mine);
    EXPECT_EQ(dir_.entries(), std::vector<std::string>{"system.ini"});
}

}
