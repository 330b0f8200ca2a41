/*
 * Opens files for writing as descriptors wrapped in stdio streams, and replaces a file by renaming
 * a temporary over it. Each stream returned owns its descriptor, so fclose ends both. For a whole
 * replacement, isOnDisk must succeed before the stream is closed and replaceWith runs.
 */
#include "Impl/Base/WrittenFiles.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Tamo {

// Opened without blocking: a FIFO without a reader, or a device without its hardware,
// answers ENXIO at once.
std::FILE* rewriteFile(const std::string& fileName, std::string& whyNot)
{
    // O_TRUNC is left out because the file's type is still unknown here.
    const int descriptor = open(fileName.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        whyNot = errno == ELOOP ? "it is a symbolic link, which is not followed"
            : errno == ENXIO    ? "it is not a regular file"
                                : std::strerror(errno);
        return nullptr;
    }
    // Asks the descriptor, not the name, which could meanwhile lead to another file.
    struct stat status {};
    const bool isKnown = fstat(descriptor, &status) == 0;
    std::FILE* file = nullptr;
    if (isKnown && !S_ISREG(status.st_mode)) {
        whyNot = "it is not a regular file";
    } else if (!isKnown || ftruncate(descriptor, 0) != 0) {
        whyNot = std::strerror(errno);
    } else {
        file = fdopen(descriptor, "wb");
    }
    if (file == nullptr) {
        close(descriptor);
    }
    return file;
}

// 0644 less the umask.
std::FILE* createNewFile(const std::string& fileName)
{
    const int fd = open(fileName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        return nullptr;
    }
    std::FILE* file = fdopen(fd, "wb");
    if (file == nullptr) {
        close(fd);
    }
    return file;
}

// fsync covers only what fflush has already handed to the system, hence the order.
bool isOnDisk(std::FILE* file) { return std::fflush(file) == 0 && fsync(fileno(file)) == 0; }

// Process 42 turns a.png into a.png.42.tmp, in the same directory, as rename cannot cross file
// systems.
std::string temporaryNameFor(const std::string& fileName) { return fileName + "." + std::to_string(getpid()) + ".tmp"; }

void removeFile(const std::string& fileName) { unlink(fileName.c_str()); }

bool replaceWith(const std::string& temporary, const std::string& fileName)
{
    if (std::rename(temporary.c_str(), fileName.c_str()) != 0) {
        removeFile(temporary);
        return false;
    }
    return true;
}

}
