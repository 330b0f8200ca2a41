/*
 * Pins what TAMO_CHECK does where reports are on: a failed check writes one line to stderr and
 * yields false, a passing one writes nothing and yields true. Two functions that count their calls
 * serve as condition and explanation, so that the last test can tell how often each is evaluated.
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

int explanationsBuilt = 0;

const char* countedExplanation()
{
    ++explanationsBuilt;
    return "counted";
}

TEST(Precondition, AFailedCheckReportsItsTextFileLineAndExplanationAsOneUtf8LineAndYieldsFalse)
{
    rig::StderrCapture capture;
    const bool isInitialized = false;
    // UTF-16 with text beyond ASCII and quotes of its own: the comparison below also covers the
    // conversion to UTF-8.
    const char16_t* const text = u"isInitialized_ && \"System が初期化されていません。\"";
    // On one line: compilers differ on the line of a call that spans several.
    const int line = __LINE__ + 1;
    const bool holds = TAMO_CHECK(isInitialized, text, "System is not initialized");
    EXPECT_FALSE(holds);
    EXPECT_EQ(capture.text(),
              std::string(__FILE__) + ":" + std::to_string(line)
                  + ": precondition failed: isInitialized_ && \"System が初期化されていません。\" "
                    "(System is not initialized)\n");
}

TEST(Precondition, APassingCheckReportsNothingAndYieldsTrue)
{
    rig::StderrCapture capture;
    EXPECT_TRUE(TAMO_CHECK(1 + 1 == 2, u"never", "never"));
    EXPECT_EQ(capture.text(), "");
}

TEST(Precondition, TheConditionRunsOnceAndTheExplanationOnlyWhenTheCheckFails)
{
    // The counters outlive a test, so they start from 0 here: the passing check leaves them at 1
    // and 0, the failing one at 2 and 1.
    sideEffects = 0;
    explanationsBuilt = 0;
    TAMO_CHECK(countedTrue(), u"counted", countedExplanation());
    EXPECT_EQ(sideEffects, 1);
    EXPECT_EQ(explanationsBuilt, 0);
    rig::StderrCapture capture;
    TAMO_CHECK(!countedTrue(), u"counted", countedExplanation());
    EXPECT_EQ(sideEffects, 2);
    EXPECT_EQ(explanationsBuilt, 1);
}

}
