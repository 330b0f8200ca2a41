#ifndef TAMO_BENCH_SYSTEM_STARTUPMARK_H
#define TAMO_BENCH_SYSTEM_STARTUPMARK_H

#include <time.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

// What the start-up benchmark's processes share: the image they load, and the moments that
// divide their start-up, written to the runner's pipe in CLOCK_MONOTONIC nanoseconds.
namespace bench {

constexpr const char* STARTUP_IMAGE = "startup.png";
constexpr int STARTUP_IMAGE_SIDE = 256;

// main entered, the window open, the image loaded, the first frame showing the image swapped,
// everything closed.
constexpr int STARTUP_MARKS = 5;

inline std::int64_t monotonicNanoseconds()
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// The pipe's descriptor comes as the program's first argument; without it nothing is written.
class StartUpMarks {
public:
    StartUpMarks(int argc, char** argv) : descriptor_(argc > 1 ? std::atoi(argv[1]) : -1) { mark(); }

    void mark() const
    {
        const std::int64_t now = monotonicNanoseconds();
        if (descriptor_ >= 0) {
            (void)!write(descriptor_, &now, sizeof now);
        }
    }

private:
    int descriptor_;
};

}

#endif
