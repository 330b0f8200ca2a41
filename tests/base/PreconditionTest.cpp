/*
 * Exercises the precondition macros by capturing stderr and comparing the whole text with the
 * report expected. sideEffects counts the runs of a checked expression and is reset by the one
 * test that reads it.
 */
#include "Impl/Base/Precondition.h"

#include "rig/StderrCapture.h"

#include <gtest/gtest.h>

namespace {

int sideEffects = 0;

bool countedTrue()
{
    ++sideEffects;
    return true;
}

TEST(Precondition, AFailedCheckReportsTheExpressionFileLineAndExplanationAsOneUtf8Line)
{
    rig::StderrCapture capture;
    const bool isInitialized_ = false;
    // __LINE__ + 1 is the line of the macro itself, so the check must stay directly below this
    // one.
    const int line = __LINE__ + 1;
    TAMO_PRECONDITION(isInitialized_ && "System が初期化されていません。", "System is not initialized");
    EXPECT_EQ(capture.text(),
              std::string(__FILE__) + ":" + std::to_string(line)
                  + ": precondition failed: isInitialized_ && \"System が初期化されていません。\" "
                    "(System is not initialized)\n");
}

TEST(Precondition, ACheckGivenItsTextReportsThatTextInsteadOfItsCondition)
{
    rig::StderrCapture capture;
    const bool isNew = false;
    const int line = __LINE__ + 1;
    TAMO_PRECONDITION_TEXT(isNew, u"ids_.insert(id).second && \"登録済みです。\"", "id is taken");
    EXPECT_EQ(capture.text(),
              std::string(__FILE__) + ":" + std::to_string(line)
                  + ": precondition failed: ids_.insert(id).second && \"登録済みです。\" (id is taken)\n");
}

TEST(Precondition, APassingCheckReportsNothing)
{
    rig::StderrCapture capture;
    TAMO_PRECONDITION(1 + 1 == 2 && "never", "never");
    EXPECT_EQ(capture.text(), "");
}

TEST(Precondition, TheCheckedExpressionRunsOnceWhenReportsAreOn)
{
    sideEffects = 0;
    // countedTrue() adds 1 per call, so a macro that evaluated its condition again for the report
    // would give 2.
    TAMO_PRECONDITION(countedTrue() && "counted", "counted");
    EXPECT_EQ(sideEffects, 1);
}

}
