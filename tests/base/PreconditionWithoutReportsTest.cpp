// Compiled with NDEBUG: checks report nothing, but their expressions still run, so a check
// that registers something (`map.insert(entry).second && "..."`) still registers it.
#include "Impl/Base/Precondition.h"
#include "Impl/Base/Registry.h"

#include "rig/StderrCapture.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace {

TEST(PreconditionWithoutReports, AFailedCheckReportsNothing)
{
    rig::StderrCapture capture;
    TAMO_PRECONDITION(false && "silent", "silent");
    EXPECT_EQ(capture.text(), "");
}

TEST(PreconditionWithoutReports, TheCheckedExpressionKeepsItsSideEffect)
{
    std::map<int, int> registry;
    TAMO_PRECONDITION(registry.insert({1, 10}).second && "指定されたIDは登録済みです。", "id is already registered");
    TAMO_PRECONDITION(registry.insert({1, 20}).second && "指定されたIDは登録済みです。", "id is already registered");
    ASSERT_EQ(registry.size(), 1u);
    EXPECT_EQ(registry.at(1), 10);
}

// As the managers register: the insertion is plain code before the check.
TEST(PreconditionWithoutReports, ARegistrationCheckedByItsTextKeepsTheFirstEntryAndReportsNothing)
{
    rig::StderrCapture capture;
    Tamo::Registry<int> registry;
    for (int value : {10, 20}) {
        const bool isNew = Tamo::insertEntry(registry, 1, std::make_shared<int>(value));
        TAMO_PRECONDITION_TEXT(isNew, u"registry.insert(entry).second", "id is already registered");
    }
    EXPECT_EQ(capture.text(), "");
    ASSERT_EQ(registry.size(), 1u);
    EXPECT_EQ(*registry.at(1), 10);
}

}
