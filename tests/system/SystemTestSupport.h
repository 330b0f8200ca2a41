#ifndef TAMO_TESTS_SYSTEM_SYSTEMTESTSUPPORT_H
#define TAMO_TESTS_SYSTEM_SYSTEMTESTSUPPORT_H

#include <Tamo/System.h>
#include <Tamo/Task.h>

#include <SDL.h>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace systemtest {

// Every test starts with fresh fakes and no System, and leaves none behind.
class SeamTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // getInstance, then initialize with a 640x480 window captioned "seam".
    Tamo::System* initializedSystem();
};

// Sets the fake keyboard, between frames, to the keys down as frame `frame` samples them.
void pressKeysByFrame(Tamo::System* system, std::function<std::vector<SDLKey>(int frame)> keysOfFrame);

// A task whose update and render run the given functions.
class Scripted : public Tamo::Task {
public:
    Scripted(std::function<void()> onUpdate, std::function<void()> onRender = {});
    void update() override;
    void render() override;

private:
    std::function<void()> onUpdate_;
    std::function<void()> onRender_;
};

}

#endif
