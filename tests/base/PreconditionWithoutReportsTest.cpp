// Compiled with NDEBUG: checks report nothing, but their conditions still run and still decide,
// so a check that registers something still registers it and a refused call is still refused.
#include "Impl/Base/Precondition.h"
#include "Impl/Base/Registry.h"

#include "rig/StderrCapture.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

TEST(PreconditionWithoutReports, AFailedCheckReportsNothingAndStillYieldsFalse)
{
    rig::StderrCapture capture;
    EXPECT_FALSE(TAMO_CHECK(false, u"silent", "silent"));
    EXPECT_TRUE(TAMO_CHECK(true, u"silent", "silent"));
    EXPECT_EQ(capture.text(), "");
}

// As the managers register: the insertion is the checked condition.
TEST(PreconditionWithoutReports, ARegistrationCheckKeepsItsSideEffectAndTheFirstEntry)
{
    rig::StderrCapture capture;
    Tamo::Registry<int> registry;
    for (int value : {10, 20}) {
        TAMO_CHECK(Tamo::insertEntry(registry, 1, std::make_shared<int>(value)), u"registry.insert(entry).second",
                   "id is already registered");
    }
    EXPECT_EQ(capture.text(), "");
    ASSERT_EQ(registry.size(), 1u);
    EXPECT_EQ(*registry.at(1), 10);
}

}
