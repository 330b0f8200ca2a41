/*
 * Records what tasks do as words in a journal and drives a task manager one frame at a time. A
 * probe writes its word before it runs its hook, so what the hook causes comes later in the text.
 * Running a frame empties the journal into the returned string, and the next frame starts from
 * nothing.
 */
#include "tasks/Probe.h"

#include <utility>

namespace tasks {

std::string Journal::take()
{
    std::string text;
    for (const std::string& word : words) {
        text += (text.empty() ? "" : " ") + word;
    }
    words.clear();
    return text;
}

Probe::Probe(Journal& journal, std::string name, int updatePriority, int renderPriority)
    : Task(updatePriority, renderPriority), journal_(journal), name_(std::move(name))
{
}

Probe::~Probe()
{
    journal_.words.push_back(name_ + ".destroyed");
    if (onDestroy) {
        onDestroy();
    }
}

void Probe::update()
{
    journal_.words.push_back(name_ + ".update");
    if (onUpdate) {
        onUpdate();
    }
}

void Probe::render()
{
    journal_.words.push_back(name_ + ".render");
    if (onRender) {
        onRender();
    }
}

Frames::Frames() = default;

// Members go in reverse order of declaration, so mgr deletes its tasks while the journal their
// destructors write to still exists.
Frames::~Frames() = default;

Probe* Frames::add(const std::string& name, int updatePriority, int renderPriority, unsigned int group,
                   Tamo::Task* parent)
{
    auto* probe = new Probe(journal, name, updatePriority, renderPriority);
    mgr.insert(group, probe, parent);
    return probe;
}

std::string Frames::run()
{
    ++number_;
    mgr.execute();
    mgr.refresh();
    return journal.take();
}

std::vector<std::string> Frames::run(int count)
{
    std::vector<std::string> journals;
    for (int i = 0; i < count; ++i) {
        journals.push_back(run());
    }
    return journals;
}

}
