/*
 * Measures in a forked child, so that the work leaves the test's own process as it was. The child
 * prepares, resets its peak, runs the work and sends one number through a pipe. The parent reads
 * that number first and then collects the child, reporting one that a signal ended.
 */
#include "rig/PeakMemory.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace rig {

namespace {

// A "VmRSS:" or "VmHWM:" figure of /proc/self/status in bytes, or -1.
long long statusBytes(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.compare(0, field.size(), field) == 0) {
            // The kernel gives kB: "VmRSS: 2048 kB" becomes 2097152.
            return std::stoll(line.substr(field.size())) * 1024;
        }
    }
    return -1;
}

bool resetPeak()
{
    std::ofstream clearRefs("/proc/self/clear_refs");
    clearRefs << "5";
    // Closing flushes the "5", which resets the peak, so a refused write shows in good().
    clearRefs.close();
    return clearRefs.good();
}

[[noreturn]] void measureInChild(int out, const std::function<void()>& prepare, const std::function<void()>& work)
{
    // Started before the preparation, so that this is bounded too.
    alarm(CHILD_SECONDS);
    prepare();
    long long growth = -1;
    if (resetPeak()) {
        const long long before = statusBytes("VmRSS:");
        work();
        growth = statusBytes("VmHWM:") - before;
    }
    const bool isSent = write(out, &growth, sizeof growth) == sizeof growth;
    // _exit skips the exit handlers and buffered output inherited from the parent.
    _exit(isSent ? 0 : 1);
}

void reportKilledChild(int status)
{
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM) {
        ADD_FAILURE() << "the child measuring peak memory had not ended after " << CHILD_SECONDS << " s and was killed";
    } else if (WIFSIGNALED(status)) {
        ADD_FAILURE() << "the child measuring peak memory was ended by signal " << WTERMSIG(status) << " ("
                      << strsignal(WTERMSIG(status)) << ")";
    }
}

}

long long peakMemoryGrowth(const std::function<void()>& prepare, const std::function<void()>& work)
{
    if (SDL_WasInit(SDL_INIT_AUDIO) != 0) {
        ADD_FAILURE() << "SDL's audio runs while peak memory is measured: open it in the child's preparation";
        return -1;
    }
    int channel[2];
    if (pipe(channel) != 0) {
        return -1;
    }
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        measureInChild(channel[1], prepare, work);
    }
    // With the parent's write end still open, the read below would never see the end of the pipe
    // if the child died without writing.
    close(channel[1]);
    long long growth = -1;
    if (child < 0 || read(channel[0], &growth, sizeof growth) != sizeof growth) {
        growth = -1;
    }
    close(channel[0]);
    int status = 0;
    if (child > 0 && waitpid(child, &status, 0) == child) {
        reportKilledChild(status);
    }
    return growth;
}

long long peakMemoryGrowth(const std::function<void()>& work)
{
    return peakMemoryGrowth([] {}, work);
}

}
