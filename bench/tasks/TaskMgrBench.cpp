// The task manager's frame, execute then refresh, over tasks that do nothing, beside the
// floor: a plain loop over a std::vector of the same tasks calling the same virtual update
// and render. Also a frame in which a tenth of the tasks is erased and as many inserted,
// and the allocations of a steady frame, counted by a replaced operator new.
// Run: build/normal/bench/tasks/task_mgr_bench
#include "Impl/TaskMgrImpl.h"
#include "common/AllocationCount.h"

#include <Tamo/Task.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

class Idle : public Tamo::Task {
public:
    Idle() : Task(0, 0) {}
    void update() override {}
    void render() override {}
};

using Clock = std::chrono::steady_clock;

double nanosecondsPerFrame(int frames, void (*frame)(void*), void* context)
{
    const auto start = Clock::now();
    for (int i = 0; i < frames; ++i) {
        frame(context);
    }
    return std::chrono::duration<double, std::nano>(Clock::now() - start).count() / frames;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Bench {
    Tamo::TaskMgrImpl mgr;
    std::vector<Tamo::Task*> floor;
};

void managerFrame(void* context)
{
    auto* bench = static_cast<Bench*>(context);
    bench->mgr.execute();
    bench->mgr.refresh();
}

void floorFrame(void* context)
{
    auto* bench = static_cast<Bench*>(context);
    for (Tamo::Task* task : bench->floor) {
        task->update();
    }
    for (Tamo::Task* task : bench->floor) {
        task->render();
    }
}

// The oldest tenth goes, as many new tasks come, so the count stays the same.
void churnFrame(void* context)
{
    auto* bench = static_cast<Bench*>(context);
    const unsigned int count = bench->mgr.getTaskCount(0);
    for (unsigned int i = 0; i < count / 10; ++i) {
        bench->mgr.getTask(0, i)->erase();
        bench->mgr.insert(0, new Idle, nullptr);
    }
    managerFrame(context);
}

void fill(Bench& bench, int count)
{
    for (int i = 0; i < count; ++i) {
        bench.mgr.insert(0, new Idle, nullptr);
    }
    bench.mgr.refresh();
    for (int i = 0; i < count; ++i) {
        bench.floor.push_back(bench.mgr.getTask(0, static_cast<unsigned int>(i)));
    }
}

void measure(int count)
{
    Bench bench;
    fill(bench, count);
    const int frames = std::max(20, 4000000 / count);
    std::vector<double> floorTimes, managerTimes;
    for (int round = 0; round < 9; ++round) {
        floorTimes.push_back(nanosecondsPerFrame(frames, floorFrame, &bench));
        managerTimes.push_back(nanosecondsPerFrame(frames, managerFrame, &bench));
    }
    const long before = bench::allocationCount();
    managerFrame(&bench);
    const long steadyAllocations = bench::allocationCount() - before;
    const double churn = median({nanosecondsPerFrame(frames / 4 + 1, churnFrame, &bench),
                                 nanosecondsPerFrame(frames / 4 + 1, churnFrame, &bench),
                                 nanosecondsPerFrame(frames / 4 + 1, churnFrame, &bench)});
    const double floorNs = median(floorTimes);
    const double managerNs = median(managerTimes);
    std::printf("%7d  %9.2f  %9.2f  %6.2fx  %12ld  %12.2f\n", count, floorNs / count, managerNs / count,
                managerNs / floorNs, steadyAllocations, churn / count);
}

}

int main()
{
    std::printf("  tasks  floor      execute+   ratio   allocations  10%% erased and\n");
    std::printf("         ns/task    refresh            in a steady  inserted a frame\n");
    std::printf("                    ns/task            frame        ns/task\n");
    for (int count : {1000, 10000, 100000}) {
        measure(count);
    }
}
