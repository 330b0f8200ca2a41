#ifndef TAMO_TESTS_TASKS_PROBE_H
#define TAMO_TESTS_TASKS_PROBE_H

#include "Impl/TaskMgrImpl.h"

#include <Tamo/Task.h>

#include <functional>
#include <string>
#include <vector>

namespace tasks {

// What the tasks did, one word per call: "A.update", "B.render", "A.destroyed".
struct Journal {
    std::vector<std::string> words;
    std::string take();
};

// A task that writes its calls to a journal and runs an optional hook in each of them.
class Probe : public Tamo::Task {
public:
    Probe(Journal& journal, std::string name, int updatePriority, int renderPriority);
    ~Probe() override;
    void update() override;
    void render() override;

    std::function<void()> onUpdate;
    std::function<void()> onRender;
    std::function<void()> onDestroy;

private:
    Journal& journal_;
    std::string name_;
};

// A task manager driven frame by frame as the main loop drives it.
class Frames {
public:
    Frames();
    ~Frames();

    Probe* add(const std::string& name, int updatePriority, int renderPriority = Tamo::Task::NOT_INSERT_,
               unsigned int group = 0, Tamo::Task* parent = nullptr);
    // One frame: execute, then refresh; returns the journal of that frame.
    std::string run();
    // The journals of `count` frames.
    std::vector<std::string> run(int count);
    // Frames run so far, the one running included.
    int number() const { return number_; }

    Journal journal;
    Tamo::TaskMgrImpl mgr;

private:
    int number_ = 0;
};

}

#endif
