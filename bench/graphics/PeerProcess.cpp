/*
 * Runs the benchmark's own executable again as a child and brings its figures back through a pipe.
 * measureInPeer passes the write end's number on the command line, isPeerRun recognises it in the
 * child, and sendFigures writes to it. Both sides are the same program, so the struct's layout
 * agrees.
 */
#include "PeerProcess.h"

#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace bench {

namespace {

constexpr const char PEER_OPTION[] = "--peer";

}

bool isPeerRun(int argc, char** argv, int& descriptor)
{
    if (argc != 3 || std::string(argv[1]) != PEER_OPTION) {
        return false;
    }
    descriptor = std::atoi(argv[2]);
    return true;
}

bool measureInPeer(void* figures, std::size_t size)
{
    int channel[2];
    if (pipe(channel) != 0) {
        return false;
    }
    // Made before the fork, so that the child need not allocate.
    const std::string descriptor = std::to_string(channel[1]);
    const pid_t child = fork();
    if (child == 0) {  // only exec is safe here, in a copy of a process with the GL's threads
        close(channel[0]);
        execl("/proc/self/exe", "peer", PEER_OPTION, descriptor.c_str(), static_cast<char*>(nullptr));
        _exit(1);
    }
    // With the parent's write end closed, a child that dies without writing ends the read with 0
    // bytes instead of blocking it.
    close(channel[1]);
    const ssize_t got = child > 0 ? read(channel[0], figures, size) : 0;
    close(channel[0]);
    if (child > 0) {
        waitpid(child, nullptr, 0);
    }
    return got == static_cast<ssize_t>(size);
}

int sendFigures(int descriptor, const void* figures, std::size_t size)
{
    return write(descriptor, figures, size) == static_cast<ssize_t>(size) ? 0 : 1;
}

}
