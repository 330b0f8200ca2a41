#ifndef TAMO_SETTINGS_ATOMICFILE_H
#define TAMO_SETTINGS_ATOMICFILE_H

#include <string>

namespace Tamo {

// Replaces the file's content with `content` so that a failure at any point (a full disk,
// a crash) leaves either the old file or the new one, never a part of it. The content is
// written to a new file beside the target and renamed over it once it is on disk; only a
// writable target in a directory that refuses new files is rewritten in place instead. A
// target that exists but is not writable (no write permission, or no write bit at all) is
// left alone and false is returned, as for any other failure.
bool replaceFileContent(const std::string& fileName, const std::string& content);

}

#endif
