#ifndef TAMO_TESTS_RIG_FILES_H
#define TAMO_TESTS_RIG_FILES_H

#include <string>
#include <vector>

namespace rig {

std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& content);
// The bytes that a text of hexadecimal digit pairs ("52494646...") spells.
std::string bytesOfHex(const std::string& hex);

// A new empty directory, removed with its files when the object goes.
class TemporaryDirectory {
public:
    TemporaryDirectory();
    ~TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    const std::string& path() const { return path_; }
    std::string path(const std::string& name) const { return path_ + "/" + name; }
    // The names it holds, in no particular order.
    std::vector<std::string> entries() const;

private:
    std::string path_;
};

// The absolute path of the current directory.
std::string currentDirectory();

// Makes a directory the current one while it lives.
class CurrentDirectory {
public:
    explicit CurrentDirectory(const std::string& path);
    ~CurrentDirectory();
    CurrentDirectory(const CurrentDirectory&) = delete;
    CurrentDirectory& operator=(const CurrentDirectory&) = delete;

private:
    std::string previous_;
};

}

#endif
