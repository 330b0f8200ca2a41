#ifndef TAMO_TESTS_RIG_FIFO_H
#define TAMO_TESTS_RIG_FIFO_H

#include <functional>
#include <string>

namespace rig {

// Makes a FIFO at `path` and runs `load` on a thread of its own: whether it returned within
// FIFO_SECONDS without a writer ever opening the FIFO. A load still waiting then is freed by
// opening the FIFO for writing, as often as it waits again, so that a load that blocks fails
// its test instead of hanging it.
bool returnsWithoutAWriter(const std::string& path, const std::function<void()>& load);

constexpr unsigned FIFO_SECONDS = 10;

}

#endif
