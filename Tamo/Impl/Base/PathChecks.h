#ifndef TAMO_IMPL_BASE_PATHCHECKS_H
#define TAMO_IMPL_BASE_PATHCHECKS_H

#include <string>

namespace Tamo {

// `name` in the current directory: an absolute path in UTF-8, with the platform's separator;
// `name` as it is where there is no current directory.
std::string pathInCurrentDirectory(const std::string& name);

// A directory where the player may create files.
bool isWritableDirectory(const std::string& path);

// Whether two names are of one file (./x.rec, a link, a hard link): found by what the file
// is, not by its name. False where either is missing.
bool isSameFile(const std::string& first, const std::string& second);

}

#endif
