#ifndef TAMO_TESTS_RIG_PEAKMEMORY_H
#define TAMO_TESTS_RIG_PEAKMEMORY_H

#include <functional>

namespace rig {

// How far the resident size of a child process rose above where it stood while it ran
// `work`, in bytes; negative when the child could not measure it or did not finish within a
// minute. The peak (VmHWM) is reset first, so what the parent held before does not count.
long long peakMemoryGrowth(const std::function<void()>& work);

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
