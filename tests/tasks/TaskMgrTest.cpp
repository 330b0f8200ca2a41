// The task manager's groups, its ownership of tasks and the insertions it refuses.
#include "tasks/Probe.h"

#include "rig/CaseNames.h"
#include "rig/Reports.h"
#include "rig/StderrCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using tasks::Frames;
using tasks::Probe;

TEST(TaskGroups, AGroupNumberNeverUsedCountsNoTasksAndHasNone)
{
    Frames f;
    // Group 2 is in use, so group 7 lies beyond every group used so far; both queries must answer
    // for it without reading past the table.
    f.add("A", 0, 0, 2);
    EXPECT_EQ(f.mgr.getTaskCount(7), 0u);
    EXPECT_EQ(f.mgr.getTask(7, 0), nullptr);
}

TEST(TaskGroups, InsertingIntoAHighGroupGrowsTheTableWithEmptyGroupsBetween)
{
    Frames f;
    f.add("A", 0, 0, 2);
    Probe* b = f.add("B", 0, 0, 7);
    for (unsigned int group = 3; group < 7; ++group) {
        EXPECT_EQ(f.mgr.getTaskCount(group), 0u) << "group " << group;
    }
    EXPECT_EQ(f.mgr.getTaskCount(7), 1u);
    EXPECT_EQ(f.mgr.getTask(7, 0), b);
    // An index equal to the count gives null, the same answer as for an unused group.
    EXPECT_EQ(f.mgr.getTask(7, 1), nullptr);
}

TEST(TaskGroups, AGroupKeepsRegistrationOrderAndCountsErasedTasksUntilTheFrameEnds)
{
    Frames f;
    Probe* a = f.add("A", 0, 0, 1);
    Probe* b = f.add("B", 0, 0, 1);
    Probe* c = f.add("C", 0, 0, 1);
    b->erase();
    // Insertion fills the group at once, before any frame has run, and erase() only marks the
    // task, so B keeps its index 1 until the refresh.
    EXPECT_EQ(f.mgr.getTaskCount(1), 3u);
    EXPECT_EQ(f.mgr.getTask(1, 1), b);
    f.run();
    // The refresh has deleted B, so b dangles from here on, and C has moved from index 2 to 1. The
    // assertion stops the test before the indices are read from a group of the wrong size.
    ASSERT_EQ(f.mgr.getTaskCount(1), 2u);
    EXPECT_EQ(f.mgr.getTask(1, 0), a);
    EXPECT_EQ(f.mgr.getTask(1, 1), c);
}

TEST(TaskOwnership, DestroyingTheManagerDestroysEveryTaskInRegistrationOrder)
{
    // Declared outside the block so that it outlives the manager, whose end makes the probes write
    // their destruction here.
    tasks::Journal journal;
    {
        Tamo::TaskMgrImpl mgr;
        // The names are out of alphabetical order so that the expected text can come from
        // registration order alone. No frame runs, so tasks that never entered a pass are covered.
        for (const char* name : {"C", "A", "B"}) {
            mgr.insert(0, new Probe(journal, name, 0, 0), nullptr);
        }
    }
    EXPECT_EQ(journal.take(), "C.destroyed A.destroyed B.destroyed");
}

TEST(TaskOwnership, TasksRegisteredByDestructorsDuringTheManagersEndAreDestroyedToo)
{
    tasks::Journal journal;
    {
        Tamo::TaskMgrImpl mgr;
        auto* a = new Probe(journal, "A", 0, 0);
        // This inserts into a manager whose destructor is already running, so that destructor has
        // to go on until no task is left instead of walking the list it started with.
        a->onDestroy = [&] { mgr.insert(0, new Probe(journal, "B", 0, 0), nullptr); };
        mgr.insert(0, a, nullptr);
    }
    EXPECT_EQ(journal.take(), "A.destroyed B.destroyed");
}

TEST(TaskOwnership, ErasingAnUnregisteredTaskOnlyMarksIt)
{
    Frames f;
    tasks::Journal own;
    // The unique_ptr stays the owner, as the task is not handed to the manager. Erasing must not
    // queue it for deletion, or reset() below would delete it a second time.
    auto task = std::make_unique<Probe>(own, "U", 0, 0);
    task->erase();
    f.run();
    EXPECT_EQ(own.take(), "");
    task.reset();
    EXPECT_EQ(own.take(), "U.destroyed");
}

// Refused insertions: each reports its check and leaves what the manager owns as it was.
struct Refusal {
    const char* name;
    const char* report;
    // Makes the bad insertion into a manager already holding task "A" in group 0.
    void (*insert)(Frames& f, Probe* a);
    // Tasks in group 0 right after the insertion, before another frame runs; 1 means that A is
    // alone there.
    unsigned int groupSizeAfter;
    // The journals of the two frames after the insertion. The first shows a refused task destroyed
    // at its end, the second a task that was accepted after all and has entered its pass.
    std::vector<std::string> framesAfter;
};

void PrintTo(const Refusal& r, std::ostream* out) { *out << r.name; }

const Refusal REFUSALS[] = {
    {"NullTask",
     "task != nullptr && \"タスクが指定されていません。\" (task is null)",
     [](Frames& f, Probe*) { f.mgr.insert(0, nullptr, nullptr); },
     1,
     {"A.update", "A.update"}},
    {"SameTaskTwice",
     "!TaskImpl::of(*task).isInserted_ && \"指定されたタスクは登録済みです。\" (task is already inserted)",
     [](Frames& f, Probe* a) { f.mgr.insert(0, a, nullptr); },
     1,
     {"A.update", "A.update"}},
    // The refused task is still owned, as the caller handed it over, and goes at the frame's end.
    {"GroupBeyondTheTable",
     "group < GROUP_COUNT_MAX_ && \"グループ番号が大きすぎます。\" (group number 65536 must be below 65536)",
     [](Frames& f, Probe*) { f.add("B", 0, Tamo::Task::NOT_INSERT_, Tamo::TaskMgrImpl::GROUP_COUNT_MAX_); },
     1,
     {"A.update B.destroyed", "A.update"}},
    // The manager would delete what no delete may free: the task is left to its storage.
    {"TaskOnTheStack",
     "isMadeWithNew && \"タスクは new で作成してください。\" (the task must be made with new)",
     [](Frames& f, Probe*) {
         // A journal of its own keeps S's destruction, which happens when this function returns,
         // out of the frames compared later. A manager that had kept the task would hold a
         // dangling pointer from then on.
         tasks::Journal own;
         Probe local(own, "S", 0, 0);
         f.mgr.insert(0, &local, nullptr);
     },
     1,
     {"A.update", "A.update"}},
    {"TaskInStaticStorage",
     "isMadeWithNew && \"タスクは new で作成してください。\" (the task must be made with new)",
     [](Frames& f, Probe*) {
         // Constructed before the probe, the journal is destroyed after it at program exit, so the
         // probe's destructor can still write to it.
         static tasks::Journal own;
         static Probe kept(own, "K", 0, 0);
         f.mgr.insert(0, &kept, nullptr);
     },
     1,
     {"A.update", "A.update"}},
    // The task is registered all the same, at the top level.
    {"UnregisteredParent",
     "parentImpl.isInserted_ && \"親のタスクが登録されていません。\" (parent task is not inserted)",
     [](Frames& f, Probe*) {
         static tasks::Journal elsewhere;
         // Static storage keeps the stranger alive beyond this call, while B, given it as parent,
         // goes on running in the frames that follow.
         static Probe stranger(elsewhere, "S", 0, 0);
         f.add("B", 1, Tamo::Task::NOT_INSERT_, 0, &stranger);
     },
     2,
     {"A.update", "A.update B.update"}},
};

class RefusedInsertion : public testing::TestWithParam<Refusal> {};

TEST_P(RefusedInsertion, ReportsAndChangesNothingOwned)
{
    Frames f;
    Probe* a = f.add("A", 0);
    // This frame lets A enter the update pass, so both frames compared below start with "A.update"
    // instead of one being empty.
    f.run();
    rig::StderrCapture stderrText;
    GetParam().insert(f, a);
    // The count and the frames are checked as well as the report, since a refusal could be
    // reported and still leave the task in a group or a pass.
    EXPECT_TRUE(rig::hasReport(stderrText.text(), GetParam().report, "Impl/TaskMgrImpl.cpp"));
    EXPECT_EQ(f.mgr.getTaskCount(0), GetParam().groupSizeAfter);
    EXPECT_EQ(f.run(2), GetParam().framesAfter);
}

INSTANTIATE_TEST_SUITE_P(Tasks, RefusedInsertion, testing::ValuesIn(REFUSALS), rig::nameOfCase<Refusal>);

}
