#ifndef TAMO_IMPL_BASE_WRITTENFILES_H
#define TAMO_IMPL_BASE_WRITTENFILES_H

#include <cstdio>
#include <string>

namespace Tamo {

// The files that the library writes, in binary: recordings, and pictures that replace what
// has their name only when whole.

// The file, opened for writing from its start, or null with why not. A link is not followed
// and only a regular file is written, so a link planted where the file goes cannot turn the
// writing against another file. The file is emptied only once it is known to be one.
std::FILE* rewriteFile(const std::string& fileName, std::string& whyNot);

// A new file for writing, or null when anything, a planted link above all, has the name
// (errno says why). Readable by all and writable by its owner, as any picture a program saves.
std::FILE* createNewFile(const std::string& fileName);

// Whether the stream's bytes are on the disk, not only in the system's caches.
bool isOnDisk(std::FILE* file);

// A name beside `fileName` that no other process running now writes to.
std::string temporaryNameFor(const std::string& fileName);

// Removes the file (a link, not what it points to).
void removeFile(const std::string& fileName);

// Puts the file `temporary` in the place of `fileName`, replacing what is there (a link, not
// what it points to), and removes `temporary` where that fails.
bool replaceWith(const std::string& temporary, const std::string& fileName);

}

#endif
