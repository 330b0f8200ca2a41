// The volume screen under real keys, with each frame read back and compared with the
// screen drawn from its layout.
#include "ScreenGame.h"
#include "ScreenPictures.h"

#include <gtest/gtest.h>

namespace screens {
namespace {

// GoogleTest builds a new fixture for each case, so each runs in its own System, deleted when the
// case ends.
class VolumeScreen : public testing::Test {
protected:
    ScreenGame game_{"Tamo volume screen test"};
};

// The last three fields are the results expected after `frames` frames with `keys` held from
// `startVolume`.
struct HeldKeysCase {
    const char* name;
    float startVolume;
    std::vector<Key> keys;
    int frames;
    float volume;
    int shownVolume;
    int fillWidth;
};

class VolumeScreenHeldKeys : public VolumeScreen, public testing::WithParamInterface<HeldKeysCase> {};

// The single-precision steps leave 0.01 x n just below n hundredths, and the number shown
// is truncated: ten steps from 0 show 9.
const HeldKeysCase HELD_KEYS_CASES[] = {
    {"NothingHeldShowsTheVolume", 0.8f, {}, 1, 0.8f, 80, 125},
    {"RightRaisesByOneHundredth", 0.8f, {RIGHT}, 1, 0.81f, 81, 126},
    {"OneStepFromZeroShowsZero", 0.0f, {RIGHT}, 1, 0.01f, 0, 2},
    {"TwoStepsFromZeroShowOne", 0.0f, {RIGHT}, 2, 0.02f, 1, 4},
    {"TenStepsFromZeroShowNine", 0.0f, {RIGHT}, 10, 0.1f, 9, 16},
    {"RightStopsAtOne", 0.99f, {RIGHT}, 3, 1.0f, 100, 156},
    {"LeftStopsAtZero", 0.0f, {LEFT}, 3, 0.0f, 0, 1},
    {"LeftLowersEveryFrame", 0.3f, {LEFT}, 5, 0.25f, 25, 39},
    {"LeftAndRightCancel", 0.5f, {LEFT, RIGHT}, 4, 0.5f, 50, 78},
};

TEST_P(VolumeScreenHeldKeys, MovesTheVolumeOnceAFrameAndDrawsItsNumberAndBar)
{
    const HeldKeysCase& c = GetParam();
    game_.audio().setMasterVolume(c.startVolume);
    // An empty list sends nothing and returns at once, which the case without keys relies on.
    game_.holdKeys(c.keys);
    for (int i = 0; i < c.frames; ++i) {
        // The first call also opens the screen, in game frames that do not count as steps: 0.3
        // with LEFT held for 5 frames must end at 0.25.
        ASSERT_TRUE(game_.frame(&Tamo::SystemImpl::volumeConfig));
    }
    // Only the last frame is compared; the ones before it just move the volume.
    const rig::Frame frame = rig::Frame::readFront();
    game_.releaseKeys(c.keys);

    // The tolerance takes in the rounding of repeated steps, yet is a thousandth of one step, so a
    // missed or doubled step still fails.
    EXPECT_NEAR(game_.audio().getMasterVolume(), c.volume, 1e-5f);
    EXPECT_EQ(volumePicture(c.shownVolume, c.fillWidth).differencesFrom(frame, c.name), "");
}

// The case name becomes part of the test's name, so it must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Cases, VolumeScreenHeldKeys, testing::ValuesIn(HELD_KEYS_CASES),
                         [](const testing::TestParamInfo<HeldKeysCase>& info) { return std::string(info.param.name); });

struct ClosingCase {
    const char* name;
    Key key;
    bool isStillOpen;
};

class VolumeScreenClosing : public VolumeScreen, public testing::WithParamInterface<ClosingCase> {};

const ClosingCase CLOSING_CASES[] = {
    {"EnterCloses", ENTER, false},
    {"F2Closes", F2, false},
    {"F1DoesNothing", F1, true},
    {"EscDoesNothing", ESC, true},
};

// F2 also opens the screen, but it is released before the first screen frame, so the press below
// is a new one.
TEST_P(VolumeScreenClosing, ClosesOnlyOnEnterOrF2)
{
    ASSERT_TRUE(game_.frame(&Tamo::SystemImpl::volumeConfig));
    // If the first frame closes the screen, press() runs no second one, which would open it again
    // and hide the closing.
    EXPECT_EQ(game_.press({GetParam().key}, &Tamo::SystemImpl::volumeConfig), GetParam().isStillOpen);
}

INSTANTIATE_TEST_SUITE_P(Keys, VolumeScreenClosing, testing::ValuesIn(CLOSING_CASES),
                         [](const testing::TestParamInfo<ClosingCase>& info) { return std::string(info.param.name); });

TEST_F(VolumeScreen, LeavingKeepsTheVolumeOfTheLastFrame)
{
    game_.audio().setMasterVolume(0.5f);
    game_.holdKeys({RIGHT});
    ASSERT_TRUE(game_.frame(&Tamo::SystemImpl::volumeConfig));
    // RIGHT is still down, as holdKeys() only adds keys. The closing frame therefore moves the
    // volume too: 0.5, then 0.51, then 0.52.
    game_.holdKeys({ENTER});
    EXPECT_FALSE(game_.frame(&Tamo::SystemImpl::volumeConfig));
    game_.releaseKeys({RIGHT, ENTER});
    EXPECT_NEAR(game_.audio().getMasterVolume(), 0.52f, 1e-5f);
}

}
}
