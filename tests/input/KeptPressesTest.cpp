// The sampled state of inputs built from every press, one input followed frame by frame.
#include "Impl/Input/KeptPresses.h"
#include "rig/CaseNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Tamo::KeptPresses;

// What happens between two samples: 'p' a press, 'r' a release, 'd' the owed presses dropped
// after the last sample.
struct PressCase {
    const char* name;
    // Each string holds the events before one sample, so an empty string is a frame in which
    // nothing happens.
    std::vector<std::string> frames;
    // One character per frame: '1' down, '0' up.
    const char* expected;
};

// Plays the events into a KeptPresses and returns what it showed of input 1. The inputs on either
// side are there to catch a press landing on a neighbour.
std::string downTrace(const std::vector<std::string>& frames)
{
    KeptPresses<3> presses;
    KeptPresses<3>::Inputs held;
    std::string trace;
    for (const std::string& events : frames) {
        for (char event : events) {
            if (event == 'p') {
                // A press changes both records: the held state, and the press that survives a
                // release within the same frame.
                held.set(1);
                presses.press(1);
            } else if (event == 'r') {
                held.reset(1);
            } else {
                presses.dropOwed();
            }
        }
        const KeptPresses<3>::Inputs& down = presses.sample(held);
        EXPECT_EQ(down, presses.down());
        EXPECT_FALSE(down[0] || down[2]) << "only the input pressed is down";
        trace += down[1] ? '1' : '0';
    }
    return trace;
}

// A new press of an input shown down needs a frame up first, or it would look like one long hold.
// So "p", "rp", "" shows down, up, down: the press is owed to the third frame. Two taps in one
// frame show only once. Dropping takes back an owed press, but an input still held goes down all
// the same.
const PressCase PRESS_CASES[] = {
    {"never pressed", {"", ""}, "00"},
    {"held over frames", {"p", "", "", "r", ""}, "11100"},
    {"tapped inside one frame", {"pr", "", ""}, "100"},
    {"tapped twice inside one frame", {"prpr", ""}, "10"},
    {"let go and pressed again inside one frame", {"p", "rp", "", "r", ""}, "10100"},
    {"let go, pressed and let go inside one frame", {"p", "rpr", "", ""}, "1010"},
    {"tapped, then pressed in the next frame", {"pr", "p", "", "r"}, "1010"},
    {"a press owed to a frame is dropped", {"p", "rpr", "d", ""}, "1000"},
    {"a dropped press still held comes", {"p", "rp", "d", "r"}, "1010"},
};

class KeptPressFrames : public testing::TestWithParam<PressCase> {};

TEST_P(KeptPressFrames, AreDownAsEveryPressAndTheHeldStateSay)
{
    EXPECT_EQ(downTrace(GetParam().frames), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(KeptPresses, KeptPressFrames, testing::ValuesIn(PRESS_CASES), rig::nameOfCase<PressCase>);

TEST(KeptPresses, ForgottenPressesDoNotCome)
{
    KeptPresses<1> presses;
    presses.press(0);
    presses.forgetPresses();
    // Nothing is held, so only the forgotten press could have put the input down.
    EXPECT_FALSE(presses.sample({})[0]);
}

}
