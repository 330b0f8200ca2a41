#ifndef TAMO_IMPL_BASE_REGULARFILE_H
#define TAMO_IMPL_BASE_REGULARFILE_H

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <tuple>

namespace Tamo {

// Why a file of `status` is not a regular file, "it is a directory" or "it is not a regular
// file", as every reader of the library says it; an empty text for a regular file. POSIX's,
// for the twins that look at a file with fstat.
std::string whyNotRegular(const struct stat& status);

// A file opened for reading, but only a regular file. It is opened without blocking and looked
// at before anything is read: a FIFO named by mistake would otherwise wait in open() for a
// writer for ever, and a termination signal, which the game takes as a quit, would not end
// the wait.
class RegularFile {
public:
    using Stream = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;
    // The file's volume and its number there, its size and the time of its last change: two
    // opens have the same identity only when they are of the same file, unchanged between.
    using Identity = std::tuple<std::uint64_t, std::uint64_t, std::uint64_t, std::int64_t, std::int64_t>;

    explicit RegularFile(const char* fileName);
    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    bool isOpen() const { return descriptor_ >= 0; }
    // There is something of that name, and it is a directory, a FIFO, a device or a socket.
    bool isOfAnotherKind() const { return isOfAnotherKind_; }
    // Why the file is not open: "no file name", the system's reason ("No such file or
    // directory"), "it is a directory" or "it is not a regular file".
    const std::string& getProblem() const { return problem_; }
    // The open file's size in bytes.
    std::uint64_t getSize() const { return std::get<2>(identity_); }
    const Identity& getIdentity() const { return identity_; }
    int getDescriptor() const { return descriptor_; }
    // The file as a stream that closes it, which this object no longer does; null when it is
    // not open or no stream can be made (getProblem says why).
    Stream takeStream();

private:
    void refuse(const std::string& problem);

    int descriptor_ = -1;
    bool isOfAnotherKind_ = false;
    std::string problem_;
    Identity identity_{};
};

// Reads what the open file has next, up to `size` bytes: the count read, 0 at the end, or -1
// with errno set.
long long readSome(int descriptor, void* buffer, std::size_t size);

}

#endif
