#ifndef TAMO_TESTS_RIG_PEAKMEMORY_H
#define TAMO_TESTS_RIG_PEAKMEMORY_H

#include <functional>

namespace rig {

// How far the resident size of a child process rose above where it stood while it ran
// `work`, in bytes; negative when the child could not measure it. The peak (VmHWM) is reset
// first, so what the parent held before does not count. `prepare` runs in the child before
// that, unmeasured: a child gets the parent's locks but none of its threads, so whatever runs
// a thread (the mixer) is opened there, never before the fork, and a call while SDL's audio
// runs fails the test. A child that has not ended within CHILD_SECONDS is killed, and the test
// fails saying so.
long long peakMemoryGrowth(const std::function<void()>& prepare, const std::function<void()>& work);
long long peakMemoryGrowth(const std::function<void()>& work);

// A measurement takes well under a second; the bound stays well below the minute that a test
// without a display is given, so that a stuck child is reported before the test is killed.
constexpr unsigned CHILD_SECONDS = 10;

// AddressSanitizer keeps freed memory in quarantine and pads every allocation, so a bound
// on resident size has a build of its own there.
constexpr bool IS_SANITIZED =
#ifdef __SANITIZE_ADDRESS__
    true;
#else
    false;
#endif

constexpr long long MIB = 1024 * 1024;

}

#endif
