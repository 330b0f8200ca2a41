/*
 * Opens a file, refuses whatever is not a regular one, and hands it on as a descriptor or a
 * stream. The constructor settles the outcome: either descriptor_ is valid, or it is -1 and
 * problem_ says why. The object closes the descriptor itself unless takeStream has passed it to a
 * stream.
 */
#include "Impl/Base/RegularFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Tamo {

namespace {

std::string systemReason() { return std::strerror(errno); }

}

std::string whyNotRegular(const struct stat& status)
{
    if (S_ISDIR(status.st_mode)) {
        return "it is a directory";
    }
    return S_ISREG(status.st_mode) ? std::string() : "it is not a regular file";
}

RegularFile::RegularFile(const char* fileName)
{
    if (fileName == nullptr) {
        problem_ = "no file name";
        return;
    }
    descriptor_ = open(fileName, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor_ < 0) {
        problem_ = systemReason();
        return;
    }
    struct stat status {};
    // Asks about the opened descriptor, not the name, so the answer holds for the very file that
    // will be read, even if the name is replaced meanwhile.
    if (fstat(descriptor_, &status) != 0) {
        refuse(systemReason());
        return;
    }
    const std::string kind = whyNotRegular(status);
    if (!kind.empty()) {
        isOfAnotherKind_ = true;
        refuse(kind);
        return;
    }
    identity_ = {status.st_dev, status.st_ino, static_cast<std::uint64_t>(status.st_size), status.st_ctim.tv_sec,
                 status.st_ctim.tv_nsec};
    // Reads wait as they would on any regular file from here on.
    const int flags = fcntl(descriptor_, F_GETFL);
    if (flags < 0 || fcntl(descriptor_, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        refuse(systemReason());
    }
}

RegularFile::~RegularFile()
{
    if (descriptor_ >= 0) {
        close(descriptor_);
    }
}

// Needs an open descriptor. Callers build the reason from errno first, since close may change it.
void RegularFile::refuse(const std::string& problem)
{
    problem_ = problem;
    close(descriptor_);
    descriptor_ = -1;
}

long long readSome(int descriptor, void* buffer, std::size_t size) { return ::read(descriptor, buffer, size); }

RegularFile::Stream RegularFile::takeStream()
{
    if (descriptor_ < 0) {
        return Stream(nullptr, &std::fclose);
    }
    Stream stream(fdopen(descriptor_, "rb"), &std::fclose);
    if (stream == nullptr) {
        refuse(systemReason());
    } else {
        // The stream owns the descriptor now; keeping it here would close it twice.
        descriptor_ = -1;
    }
    return stream;
}

}
