#include "rig/PeakMemory.h"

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
            return std::stoll(line.substr(field.size())) * 1024;
        }
    }
    return -1;
}

bool resetPeak()
{
    std::ofstream clearRefs("/proc/self/clear_refs");
    clearRefs << "5";
    clearRefs.close();
    return clearRefs.good();
}

[[noreturn]] void measureInChild(int out, const std::function<void()>& work)
{
    alarm(60);
    long long growth = -1;
    if (resetPeak()) {
        const long long before = statusBytes("VmRSS:");
        work();
        growth = statusBytes("VmHWM:") - before;
    }
    const bool isSent = write(out, &growth, sizeof growth) == sizeof growth;
    _exit(isSent ? 0 : 1);
}

}

long long peakMemoryGrowth(const std::function<void()>& work)
{
    int channel[2];
    if (pipe(channel) != 0) {
        return -1;
    }
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        measureInChild(channel[1], work);
    }
    close(channel[1]);
    long long growth = -1;
    if (child < 0 || read(channel[0], &growth, sizeof growth) != sizeof growth) {
        growth = -1;
    }
    close(channel[0]);
    if (child > 0) {
        waitpid(child, nullptr, 0);
    }
    return growth;
}

}
