// The task manager frame by frame: which task's update and render ran, in which order, in
// which frame, and when each task was destroyed.
#include "rig/CaseNames.h"
#include "tasks/Probe.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using tasks::Frames;
using tasks::Probe;
// As an update or render priority this keeps a task out of that pass. A Probe given NONE for both
// still belongs to the manager and can be a parent, but journals no update or render.
constexpr int NONE = Tamo::Task::NOT_INSERT_;

// The scene registers tasks and hooks before frame 1. The hooks then act from inside the frames
// and pick their moment with f.number(), which counts from 1.
struct Case {
    const char* name;
    std::function<void(Frames&)> scene;
    // One string per frame, so entry 0 is frame 1 and a hook testing number() == 2 acts during the
    // second string. The length also sets how many frames run: a trailing "" asserts one more
    // frame in which nothing runs or is destroyed.
    std::vector<std::string> frames;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Case.
// Without it a failure would print the struct as raw bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// Each list starts with "" because a task enters the passes at the refresh that ends a frame: what
// a scene adds before frame 1 first runs in frame 2. Within a string the updates come first, then
// the renders, then the destructions of the closing refresh.
const Case CASES[] = {
    {"TasksRegisteredBeforeTheFirstFrameRunFromTheSecond",
     [](Frames& f) { f.add("A", 0, 0); },
     {"", "A.update A.render", "A.update A.render"}},

    {"UpdateRunsByAscendingSignedPriorityAndRenderByItsOwn",
     [](Frames& f) {
         // The two priorities are opposed on purpose: updates sort -10, 0, 5 to B A C, while
         // renders sort -1, 2, 7 to A C B, so one pass using the other's key would show.
         f.add("A", 0, -1);
         f.add("B", -10, 7);
         f.add("C", 5, 2);
     },
     {"", "B.update A.update C.update A.render C.render B.render"}},

    {"EqualPrioritiesRunInRegistrationOrder",
     [](Frames& f) {
         f.add("A", 5);
         f.add("B", 5);
         f.add("C", 5);
     },
     {"", "A.update B.update C.update"}},

    {"SettingTheSamePriorityMovesATaskBehindItsEqualsFromTheNextFrame",
     [](Frames& f) {
         Probe* a = f.add("A", 5, 1);
         f.add("B", 5, 2);
         f.add("C", 5, 3);
         a->onUpdate = [a, &f] {
             // Setting the value it already has still counts as a change, and A is queued again
             // behind B and C. The render order stays A B C, since only the update priority was
             // set.
             if (f.number() == 2) a->setUpdatePriority(5);
         };
     },
     {"", "A.update B.update C.update A.render B.render C.render",
      "B.update C.update A.update A.render B.render C.render"}},

    {"TasksChangedInOneFrameEnterInRegistrationOrderWhateverTheOrderOfTheChanges",
     [](Frames& f) {
         f.add("A", 5);
         Probe* b = f.add("B", 5);
         Probe* c = f.add("C", 5);
         f.add("D", 5);
         c->onUpdate = [b, c, &f] {
             if (f.number() == 2) {
                 // C is changed before B, yet frame 3 runs B before C: the refresh takes the
                 // changed tasks in registration order, after A and D, which did not move.
                 c->setUpdatePriority(5);
                 b->setUpdatePriority(5);
             }
         };
     },
     {"", "A.update B.update C.update D.update", "A.update D.update B.update C.update"}},

    // A task moved once stays put when another one moves later.
    {"AMovedTaskStaysWhereItWentWhenAnEqualMovesLater",
     [](Frames& f) {
         Probe* a = f.add("A", 5);
         Probe* b = f.add("B", 5);
         a->onUpdate = [a, b, &f] {
             // The order goes A B, then B A after this move, B A D once D has entered, and A D B
             // after B moves in frame 4. A keeps its place ahead of D throughout; sorting by
             // registration again would give A B D.
             if (f.number() == 2) a->setUpdatePriority(5);
             if (f.number() == 3) f.add("D", 5);
             if (f.number() == 4) b->setUpdatePriority(5);
         };
     },
     {"", "A.update B.update", "B.update A.update", "B.update A.update D.update", "A.update D.update B.update"}},

    {"ARenderPriorityOfNotInsertKeepsATaskOutOfTheRenderPassUntilItIsChanged",
     [](Frames& f) {
         Probe* a = f.add("A", 0, NONE);
         a->onUpdate = [a, &f] {
             if (f.number() == 2) a->setRenderPriority(3);
             // Set during frame 3's update, this does not cancel the render of frame 3, which was
             // already due; A is missing from the render pass from frame 4.
             if (f.number() == 3) a->setRenderPriority(NONE);
         };
     },
     {"", "A.update", "A.update A.render", "A.update", "A.update"}},

    // A pause after A left the update pass concerns A alone, not the task now in its place.
    {"PausingATaskThatLeftAPassLeavesTheTasksStillInItRunning",
     [](Frames& f) {
         Probe* a = f.add("A", 1, 0);
         f.add("B", 2);
         a->onRender = [a, &f] {
             if (f.number() == 2) a->setUpdatePriority(NONE);
             // A left the update pass at the end of frame 2, so B is now first in it. A pause that
             // went by A's former place would stop B in frame 4.
             if (f.number() == 3) a->pauseUpdate();
         };
     },
     {"", "A.update B.update A.render", "B.update A.render", "B.update A.render"}},

    {"ATaskInsertedDuringUpdateRunsNeitherPassUntilTheNextFrame",
     [](Frames& f) {
         Probe* a = f.add("A", 0, 0);
         a->onUpdate = [&f] {
             if (f.number() == 2) f.add("B", 1, 1);
         };
     },
     {"", "A.update A.render", "A.update B.update A.render B.render"}},

    {"ATaskInsertedDuringRenderRunsFromTheNextFrame",
     [](Frames& f) {
         Probe* a = f.add("A", 0, 0);
         a->onRender = [&f] {
             // Priority -1 puts B ahead of A in both passes of frame 3, though it was registered
             // later.
             if (f.number() == 2) f.add("B", -1, -1);
         };
     },
     {"", "A.update A.render", "B.update A.update B.render A.render"}},

    {"ATaskInsertedAndErasedInOneFrameNeverRunsAndIsDestroyedAtItsEnd",
     [](Frames& f) {
         Probe* a = f.add("A", 0, 0);
         a->onUpdate = [&f] {
             // B has not yet entered a pass when it is erased, so the refresh has to destroy it
             // without ever having scheduled it.
             if (f.number() == 2) f.add("B", 1, 1)->erase();
         };
     },
     {"", "A.update A.render B.destroyed", "A.update A.render"}},

    {"ATaskErasedBeforeItsUpdateRunsNeitherPassAndIsDestroyedAtTheEndOfTheFrame",
     [](Frames& f) {
         Probe* a = f.add("A", 0, 0);
         Probe* b = f.add("B", 1, 1);
         a->onUpdate = [b, &f] {
             // B's update at priority 1 is still ahead in this pass, so the pass has to skip a
             // marked task. The object itself lives until the refresh, which keeps pointers to it
             // valid for the rest of the frame.
             if (f.number() == 2) b->erase();
         };
     },
     {"", "A.update A.render B.destroyed", "A.update A.render"}},

    {"ATaskErasedAfterItsUpdateIsNotRendered",
     [](Frames& f) {
         // A has the later update, so B has already updated when A erases it; only B's render is
         // left to suppress.
         Probe* a = f.add("A", 1, 0);
         Probe* b = f.add("B", 0, 1);
         a->onUpdate = [b, &f] {
             if (f.number() == 2) b->erase();
         };
     },
     {"", "B.update A.update A.render B.destroyed", "A.update A.render"}},

    {"ATaskErasingItselfDuringRenderIsDestroyedAtTheEndOfThatFrame",
     [](Frames& f) {
         Probe* a = f.add("A", 0, 0);
         f.add("B", 1, 1);
         // No frame test is needed: A's first render is in frame 2, and A is gone before it could
         // render again.
         a->onRender = [a] { a->erase(); };
     },
     {"", "A.update B.update A.render B.render A.destroyed", "B.update B.render"}},

    {"EraseAllDuringUpdateStopsBothPassesAndSparesATaskInsertedAfterIt",
     [](Frames& f) {
         Probe* a = f.add("A", 0, 0);
         f.add("B", 1, 1);
         a->onUpdate = [&f] {
             if (f.number() == 2) {
                 f.mgr.eraseAll();
                 // The order matters here: eraseAll() marks the tasks registered so far, A and B,
                 // and C comes after it. C then enters at the same refresh that destroys those
                 // two.
                 f.add("C", 2, 2);
             }
         };
     },
     {"", "A.update A.destroyed B.destroyed", "C.update C.render"}},

    {"EraseAllDuringRenderStopsTheRestOfTheRenderPass",
     [](Frames& f) {
         Probe* a = f.add("A", 0, 0);
         f.add("B", 1, 1);
         // Both updates of frame 2 are already done. A's render is the first of its pass, so B's
         // is the one cut off.
         a->onRender = [&f] { f.mgr.eraseAll(); };
     },
     {"", "A.update B.update A.render A.destroyed B.destroyed", ""}},

    {"ErasingAParentErasesItsSubtreeAllDestroyedInOneRefresh",
     [](Frames& f) {
         Probe* p = f.add("P", 0);
         Probe* c = f.add("C", 1, NONE, 0, p);
         // G is a grandchild of P, so the erase has to go down more than one level. S has no
         // parent and shows that unrelated tasks still run, even later in the same pass.
         f.add("G", 2, NONE, 0, c);
         f.add("S", 3);
         p->onUpdate = [p, &f] {
             if (f.number() == 2) p->erase();
         };
     },
     {"", "P.update S.update P.destroyed C.destroyed G.destroyed", "S.update"}},

    {"AChildErasedByItselfLeavesItsParentWhichLivesOn",
     [](Frames& f) {
         Probe* p = f.add("P", 0);
         Probe* c = f.add("C", 1, NONE, 0, p);
         c->onUpdate = [c, &f] {
             if (f.number() == 2) c->erase();
         };
         p->onUpdate = [p, &f] {
             // By now C has been destroyed for a frame. P's erase goes through its children, so C
             // must have been taken off that list before it was deleted.
             if (f.number() == 3) p->erase();
         };
     },
     {"", "P.update C.update C.destroyed", "P.update P.destroyed", ""}},

    {"ADefaultTaskNeverRunsButErasingItErasesTheTasksUnderIt",
     [](Frames& f) {
         auto* group = new Probe(f.journal, "G", NONE, NONE);
         // Inserted with a null parent, the group is at the top level, and the manager owns it
         // from here on. It is registered before A, hence destroyed first.
         f.mgr.insert(0, group, nullptr);
         Probe* a = f.add("A", 0, NONE, 0, group);
         a->onUpdate = [group, &f] {
             if (f.number() == 2) group->erase();
         };
     },
     {"", "A.update G.destroyed A.destroyed", ""}},

    {"PausingAParentPausesItsChildrenButNotOnesRegisteredLater",
     [](Frames& f) {
         Probe* p = f.add("P", 0, 0);
         f.add("A", 1, 1, 0, p);
         p->onRender = [p, &f] {
             if (f.number() == 2) {
                 // A pause acts at once: A renders after P and already loses its render in frame
                 // 2. It reaches the children P has at that moment, so B, added on the next line,
                 // renders in frame 3 while P and A do not.
                 p->pauseRender();
                 f.add("B", 2, 2, 0, p);
             }
         };
     },
     {"", "P.update A.update P.render", "P.update A.update B.update B.render"}},

    {"ResumingOneChildOfAPausedParentRunsThatChildAlone",
     [](Frames& f) {
         Probe* p = f.add("P", 0);
         Probe* a = f.add("A", 1, NONE, 0, p);
         f.add("B", 2, NONE, 0, p);
         p->onUpdate = [p, a, &f] {
             if (f.number() == 2) {
                 p->pauseUpdate();
                 // This has to follow the pause, which also reaches A. A's update comes after P's,
                 // so it still runs in frame 2, while B stays paused along with P.
                 a->resumeUpdate();
             }
         };
     },
     {"", "P.update A.update", "A.update"}},

    {"OneResumeUndoesAnyNumberOfPauses",
     [](Frames& f) {
         Probe* a = f.add("A", 0);
         // Two pauses and a single resume in frame 3 are enough for A to update in frame 4, so a
         // pause is a state and not a count.
         a->onUpdate = [a] {
             a->pauseUpdate();
             a->pauseUpdate();
         };
         Probe* b = f.add("B", 1, 0);
         b->onRender = [a, &f] {
             if (f.number() == 3) a->resumeUpdate();
         };
     },
     {"", "A.update B.update B.render", "B.update B.render", "A.update B.update B.render"}},

    {"PauseAndPriorityChangesFromRenderTakeEffectInTheirPasses",
     [](Frames& f) {
         Probe* a = f.add("A", 0, 0);
         Probe* b = f.add("B", 1, 1);
         a->onRender = [a, b, &f] {
             if (f.number() == 2) {
                 // The pause stops B's render later in this same pass, whereas the new update
                 // priority waits for the refresh: frame 3 updates B at 1 before A at 2.
                 b->pauseRender();
                 a->setUpdatePriority(2);
             }
         };
     },
     {"", "A.update B.update A.render", "B.update A.update A.render"}},

    {"EraseTwiceIsEraseOnce",
     [](Frames& f) {
         Probe* a = f.add("A", 0);
         a->onUpdate = [a] {
             a->erase();
             a->erase();
         };
     },
     {"", "A.update A.destroyed", ""}},

    {"AChildRegisteredUnderAParentErasedThisFrameGoesWithIt",
     [](Frames& f) {
         Probe* p = f.add("P", 0);
         p->onUpdate = [p, &f] {
             if (f.number() == 2) {
                 p->erase();
                 // P is marked but not yet deleted, so it can still be named as a parent. C takes
                 // over the erasure and is destroyed in the same refresh without having run.
                 f.add("C", 1, NONE, 0, p);
             }
         };
     },
     {"", "P.update P.destroyed C.destroyed", ""}},

    {"ADestructorMayRegisterATaskWhichRunsFromTheNextFrame",
     [](Frames& f) {
         Probe* a = f.add("A", 0);
         a->onUpdate = [a] { a->erase(); };
         // This runs inside the refresh that ends frame 2, so the manager has to accept an
         // insertion while it is destroying tasks.
         a->onDestroy = [&f] { f.add("B", 1); };
     },
     {"", "A.update A.destroyed", "B.update"}},

    // B is in neither pass, so its group alone holds it beside the list; it must still wait for
    // the next refresh and go in registration order, behind X, erased before it there.
    {"ATaskErasedByADestructorIsDestroyedAtTheNextRefreshInRegistrationOrder",
     [](Frames& f) {
         Probe* x = f.add("X", 0);
         Probe* a = f.add("A", 1);
         Probe* b = f.add("B", NONE);
         x->onUpdate = [x, &f] {
             if (f.number() == 3) x->erase();
         };
         a->onUpdate = [a, &f] {
             if (f.number() == 2) a->erase();
         };
         // B is registered after A, yet the refresh now running does not take it along; it is
         // destroyed at the end of frame 3.
         a->onDestroy = [b] { b->erase(); };
     },
     {"", "X.update A.update A.destroyed", "X.update X.destroyed B.destroyed", ""}},

    // The change comes while the frame's refresh runs, so the refresh after it applies it.
    {"APriorityChangedByADestructorTakesEffectOnceAtTheFollowingRefresh",
     [](Frames& f) {
         Probe* a = f.add("A", 0);
         Probe* b = f.add("B", 5);
         f.add("C", 3);
         a->onUpdate = [a, &f] {
             if (f.number() == 2) a->erase();
         };
         // Frame 3 still runs C at 3 before B at 5; its refresh applies the 1, and frame 4 runs B
         // first. The fifth frame shows that the order then holds.
         a->onDestroy = [b] { b->setUpdatePriority(1); };
     },
     {"", "A.update C.update B.update A.destroyed", "C.update B.update", "B.update C.update", "B.update C.update"}},

    {"APrioritySetBeforeInsertionMovesTheTaskBehindItsEqualsInsertedInTheSameFrame",
     [](Frames& f) {
         auto* a = new Probe(f.journal, "A", 5, NONE);
         // The change is remembered on the task before any manager knows it. At the first refresh
         // A therefore counts as moved and goes behind B, despite being inserted earlier.
         a->setUpdatePriority(5);
         f.mgr.insert(0, a, nullptr);
         f.add("B", 5);
     },
     {"", "B.update A.update"}},

    {"AChildThatLeftItsParentMayEraseAgainInItsDestructorAfterTheParentIsGone",
     [](Frames& f) {
         Probe* p = f.add("P", 0);
         Probe* c = f.add("C", 1, NONE, 0, p);
         c->onDestroy = [c] { c->erase(); };
         p->onUpdate = [p, c] {
             // C's own erase takes it away from P, so P's erase no longer reaches it. P is
             // destroyed first, and the erase in C's destructor must not follow a pointer to the
             // deleted P.
             c->erase();
             p->erase();
         };
     },
     {"", "P.update P.destroyed C.destroyed"}},

    {"AChildRegisteredByItsParentsDestructorGoesWithoutALinkToIt",
     [](Frames& f) {
         Probe* p = f.add("P", 0);
         p->onUpdate = [p] { p->erase(); };
         p->onDestroy = [p, &f] {
             // P is already being destroyed, so C is erased from the start and goes at the next
             // refresh, in frame 3, without an update. By then P is gone, and C's own erase must
             // find no parent to touch.
             Probe* c = f.add("C", 1, NONE, 0, p);
             c->onDestroy = [c] { c->erase(); };
         };
     },
     {"", "P.update P.destroyed", "C.destroyed", ""}},

    {"AChildMayEraseItselfInItsDestructorAfterItsParentIsGone",
     [](Frames& f) {
         Probe* p = f.add("P", 0);
         Probe* c = f.add("C", 1, NONE, 0, p);
         // Here C is erased through P and not by itself, so the link from C to P has to be cut
         // when P goes, before this hook runs.
         c->onDestroy = [c] { c->erase(); };
         p->onUpdate = [p] { p->erase(); };
     },
     {"", "P.update P.destroyed C.destroyed"}},
};

class TaskFrames : public testing::TestWithParam<Case> {};

TEST_P(TaskFrames, RunAsExpected)
{
    Frames frames;
    GetParam().scene(frames);
    // Comparing whole vectors shows the complete run on a failure. Tasks still alive are destroyed
    // with frames after this line, so their destruction is not part of the result.
    EXPECT_EQ(frames.run(static_cast<int>(GetParam().frames.size())), GetParam().frames);
}

INSTANTIATE_TEST_SUITE_P(Tasks, TaskFrames, testing::ValuesIn(CASES), rig::nameOfCase<Case>);

}
