#ifndef TAMO_SETTINGS_ATOMICFILE_H
#define TAMO_SETTINGS_ATOMICFILE_H

#include <string>

namespace Tamo {

// What a replacement came to: done, or the reason it was not, in words for a line to the
// player (the system's, as "Permission denied", or the file's, as "it is read-only").
struct Replacement {
    bool isDone;
    std::string failure;
    explicit operator bool() const { return isDone; }
};

// Replaces the file's content with `content` so that a failure at any point (a full disk,
// a crash) leaves either the old file or the new one, never a part of it. The content is
// written to a new file beside the target and renamed over it once it is on disk; only a
// writable target in a directory that refuses new files is rewritten in place instead. A
// target that exists but is not writable (no write permission, or no write bit at all) is
// left alone and the replacement fails, as for any other failure.
Replacement replaceFileContent(const std::string& fileName, const std::string& content);

}

#endif
