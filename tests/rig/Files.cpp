/*
 * Gives tests whole-file reading and writing, hex decoding, and two scoped objects: one owns a
 * fresh directory under /tmp, the other switches the working directory of the whole process. Their
 * constructors throw when the system call fails; of their destructors, one ignores failed removals
 * and the other aborts.
 */
#include "rig/Files.h"

#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <ftw.h>
#include <sstream>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace rig {

std::string readFile(const std::string& path)
{
    // A file that cannot be opened reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void writeFile(const std::string& path, const std::string& content)
{
    std::ofstream(path, std::ios::binary) << content;
}

std::string bytesOfHex(const std::string& hex)
{
    std::string bytes;
    // A last digit without a partner is dropped: "52494" gives 0x52 and 0x49.
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

TemporaryDirectory::TemporaryDirectory()
{
    // mkdtemp writes the chosen name over the X's, so this must be a writable array.
    char pattern[] = "/tmp/tamo-test-XXXXXX";
    if (mkdtemp(pattern) == nullptr) {
        throw std::runtime_error("cannot create a temporary directory");
    }
    path_ = pattern;
}

// Depth first, through the directories that a test made inside, following no link.
TemporaryDirectory::~TemporaryDirectory()
{
    // Entries cannot be removed from a directory that a test left without write permission.
    chmod(path_.c_str(), 0755);
    const auto removeEntry = [](const char* entry, const struct stat*, int, FTW*) {
        std::remove(entry);
        // Zero keeps the walk going even when an entry could not be removed.
        return 0;
    };
    nftw(path_.c_str(), removeEntry, 16, FTW_DEPTH | FTW_PHYS);
}

std::vector<std::string> TemporaryDirectory::entries() const
{
    std::vector<std::string> names;
    DIR* directory = opendir(path_.c_str());
    if (directory == nullptr) {
        return names;
    }
    while (dirent* entry = readdir(directory)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") {
            names.push_back(name);
        }
    }
    closedir(directory);
    return names;
}

std::string currentDirectory()
{
    char buffer[4096];
    if (getcwd(buffer, sizeof buffer) == nullptr) {
        throw std::runtime_error("the current directory has no name");
    }
    return buffer;
}

CurrentDirectory::CurrentDirectory(const std::string& path) : previous_(currentDirectory())
{
    if (chdir(path.c_str()) != 0) {
        throw std::runtime_error("cannot change the current directory to " + path);
    }
}

CurrentDirectory::~CurrentDirectory()
{
    if (chdir(previous_.c_str()) != 0) {
        // A destructor must not throw, and going on would resolve later relative paths in the
        // wrong directory.
        std::abort();
    }
}

}
