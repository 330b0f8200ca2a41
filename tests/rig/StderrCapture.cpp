/*
 * Points descriptor 2 at an unlinked temporary file and puts it back on destruction, so nested
 * captures must end in reverse order.
 */
#include "rig/StderrCapture.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace rig {

StderrCapture::StderrCapture()
{
    char name[] = "/tmp/tamo-stderr-XXXXXX";
    fileFd_ = mkstemp(name);
    unlink(name);
    // Text buffered earlier belongs to the old target.
    std::fflush(stderr);
    savedFd_ = dup(2);
    dup2(fileFd_, 2);
}

StderrCapture::~StderrCapture()
{
    std::fflush(stderr);
    dup2(savedFd_, 2);
    close(savedFd_);
    close(fileFd_);
}

std::string StderrCapture::text() const
{
    std::fflush(stderr);
    std::string out;
    char buffer[4096];
    ssize_t n;
    // pread() leaves the offset shared with descriptor 2 alone, so writing continues at the end.
    for (off_t offset = 0; (n = pread(fileFd_, buffer, sizeof buffer, offset)) > 0; offset += n) {
        out.append(buffer, static_cast<std::size_t>(n));
    }
    return out;
}

}
