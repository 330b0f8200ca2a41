// The child that measures peak memory: one that does not end on its own fails the test with
// what ended it, before the test's own time runs out; none is forked beside a running mixer.
#include "rig/PeakMemory.h"

#include <SDL.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <csignal>
#include <unistd.h>

namespace {

struct Ending {
    const char* name;
    void (*work)();
    const char* report;
};

class AMeasuringChild : public testing::TestWithParam<Ending> {};

TEST_P(AMeasuringChild, ThatIsKilledFailsTheTestSayingWhy)
{
    long long growth = 0;
    EXPECT_NONFATAL_FAILURE(growth = rig::peakMemoryGrowth(GetParam().work), GetParam().report);
    EXPECT_LT(growth, 0);
}

INSTANTIATE_TEST_SUITE_P(Endings, AMeasuringChild,
                         testing::Values(Ending{"NeverEnding", [] { pause(); }, "had not ended after"},
                                         Ending{"KilledBySignal", [] { raise(SIGKILL); }, "ended by signal 9"}),
                         [](const testing::TestParamInfo<Ending>& info) { return info.param.name; });

// A child forked while the mixer's audio thread runs gets the locks that thread held, and no
// thread to release them; the fixture opens the mixer in the child instead.
TEST(PeakMemory, IsRefusedWhileSdlsAudioRuns)
{
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    long long growth = 0;
    EXPECT_NONFATAL_FAILURE(growth = rig::peakMemoryGrowth([] {}), "open it in the child's preparation");
    SDL_Quit();
    EXPECT_LT(growth, 0);
}

}
