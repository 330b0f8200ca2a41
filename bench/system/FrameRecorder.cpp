/*
 * Takes three clock readings at each mark and turns the differences between them into frame
 * figures at the end. The three vectors grow together, so one index means the same mark in each.
 * Marks come first, until enough are stored, and printing comes once after them.
 */
#include "FrameRecorder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace bench {

namespace {

double milliseconds(clockid_t clock)
{
    timespec now;
    clock_gettime(clock, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// A "VmRSS:" or "VmHWM:" line of /proc/self/status, in MiB.
double residentMiB(const char* field)
{
    // Yields 0 when the status file cannot be opened or has no such field; the file gives kB, so
    // 20480 becomes 20.0.
    FILE* status = std::fopen("/proc/self/status", "r");
    if (status == nullptr) {
        return 0;
    }
    char line[256];
    long kiB = 0;
    while (std::fgets(line, sizeof line, status) != nullptr) {
        if (std::strncmp(line, field, std::strlen(field)) == 0) {
            std::sscanf(line + std::strlen(field), "%ld", &kiB);
        }
    }
    std::fclose(status);
    return kiB / 1024.0;
}

}

FrameRecorder::FrameRecorder(int frames) : frames_(frames)
{
    // N periods need N + 1 marks: 600 frames take 30 + 600 + 1 = 631. Reserving them here keeps
    // reallocation out of the frames being timed.
    const std::size_t marks = WARM_UP_FRAMES_ + frames + 1;
    wallTimes_.reserve(marks);
    threadCpuTimes_.reserve(marks);
    processCpuTimes_.reserve(marks);
}

void FrameRecorder::mark()
{
    wallTimes_.push_back(milliseconds(CLOCK_MONOTONIC));
    threadCpuTimes_.push_back(milliseconds(CLOCK_THREAD_CPUTIME_ID));
    processCpuTimes_.push_back(milliseconds(CLOCK_PROCESS_CPUTIME_ID));
}

void FrameRecorder::print(const char* name) const
{
    const std::size_t first = WARM_UP_FRAMES_;
    // With 631 marks and first = 30 this is 600. It is unsigned and a divisor below, so at least
    // 32 marks must exist.
    const std::size_t periods = wallTimes_.size() - 1 - first;
    double sum = 0, max = 0;
    for (std::size_t i = first + 1; i < wallTimes_.size(); ++i) {
        const double period = wallTimes_[i] - wallTimes_[i - 1];
        sum += period;
        max = std::max(max, period);
    }
    const double mean = sum / periods;
    // A second pass, because the deviations need the finished mean; the sum is divided by the
    // number of periods, not by one less.
    double squares = 0;
    for (std::size_t i = first + 1; i < wallTimes_.size(); ++i) {
        const double deviation = wallTimes_[i] - wallTimes_[i - 1] - mean;
        squares += deviation * deviation;
    }
    std::printf("%-34s %4zu frames  period mean %6.3f ms  stddev %6.3f ms  max %7.3f ms  "
                "CPU/frame main thread %6.3f ms  process %6.3f ms  resident %6.1f MiB (peak %6.1f)\n",
                name, periods, mean, std::sqrt(squares / periods), max,
                (threadCpuTimes_.back() - threadCpuTimes_[first]) / periods,
                (processCpuTimes_.back() - processCpuTimes_[first]) / periods, residentMiB("VmRSS:"),
                residentMiB("VmHWM:"));
}

}
