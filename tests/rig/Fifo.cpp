#include "rig/Fifo.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace rig {

namespace {

// Opening for writing without blocking succeeds only while a reader waits, and lets it go on
// to find the FIFO empty.
void freeAWaitingReader(const std::string& path)
{
    const int writer = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (writer >= 0) {
        close(writer);
    }
}

}

bool returnsWithoutAWriter(const std::string& path, const std::function<void()>& load)
{
    if (mkfifo(path.c_str(), 0600) != 0) {
        ADD_FAILURE() << "cannot make the FIFO " << path;
        return false;
    }
    std::packaged_task<void()> task(load);
    std::future<void> returned = task.get_future();
    std::thread thread(std::move(task));
    const bool isInTime = returned.wait_for(std::chrono::seconds(FIFO_SECONDS)) == std::future_status::ready;
    for (int i = 0; returned.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready; ++i) {
        if (i == 1000) {
            // A thread that cannot be joined would end the process less clearly than this.
            std::fprintf(stderr, "the load of the FIFO %s waits on after being freed 1000 times\n", path.c_str());
            std::abort();
        }
        freeAWaitingReader(path);
    }
    thread.join();
    returned.get();
    return isInTime;
}

}
