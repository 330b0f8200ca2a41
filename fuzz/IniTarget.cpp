// The INI document: any bytes load; saving, loading the saved text and saving again gives the
// same text; a file and a stream of the same bytes load alike, up to the 1 MiB that a settings
// file may hold.
#include "Settings/IniFileA.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

constexpr std::size_t FILE_SIZE_LIMIT = 1 << 20;

// Documents that live as long as the process and are never saved: the destructor would
// write them out at exit.
Tamo::CIniFileA& document(int index)
{
    static Tamo::CIniFileA documents[] = {{"", false}, {"", false}};
    static const bool isUnsaved = [] {
        for (Tamo::CIniFileA& ini : documents) {
            ini.setSavedAtDestruction(false);
        }
        return true;
    }();
    (void)isUnsaved;
    return documents[index];
}

std::string savedForm(const Tamo::CIniFileA& ini)
{
    std::ostringstream out;
    ini.save(out);
    return out.str();
}

std::string loadedFromStream(Tamo::CIniFileA& ini, const std::string& bytes)
{
    std::istringstream in(bytes);
    ini.load(in, false);
    return savedForm(ini);
}

const std::string& fileName()
{
    static const std::string name = "/tmp/tamo-fuzz-ini-" + std::to_string(getpid()) + ".ini";
    return name;
}

[[noreturn]] void fail(const char* what, const std::string& expected, const std::string& got)
{
    std::fprintf(stderr, "%s\n--- expected (%zu bytes)\n%s\n--- got (%zu bytes)\n%s\n", what, expected.size(),
                 expected.c_str(), got.size(), got.c_str());
    std::abort();
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string saved = loadedFromStream(document(0), bytes);
    const std::string savedAgain = loadedFromStream(document(1), saved);
    if (savedAgain != saved) {
        fail("the saved form changed when loaded and saved again", saved, savedAgain);
    }
    std::ofstream(fileName(), std::ios::binary | std::ios::trunc) << bytes;
    const bool isLoadable = bytes.size() <= FILE_SIZE_LIMIT;
    if (document(1).load(fileName(), false) != isLoadable) {
        fail(isLoadable ? "the file could not be loaded" : "a file over 1 MiB was loaded", saved, "");
    }
    if (!isLoadable) {
        return 0;
    }
    const std::string fromFile = savedForm(document(1));
    if (fromFile != saved) {
        fail("the file loaded otherwise than the stream", saved, fromFile);
    }
    return 0;
}
