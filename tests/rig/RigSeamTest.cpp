// The link seam: the library's own code runs against the recording fakes.
#include "Impl/Base/Messages.h"
#include "Impl/GraphicMgrImpl.h"

#include "fakes/FakeLog.h"
#include "fakes/FakeSdlVideo.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// The refused video mode has to come out of the constructor as an exception with the library's own
// message.
TEST(RigSeam, TheLibrarysCallsReachTheFakesAndTheirKnobsSimulateFailures)
{
    fake::resetAll();
    fake::sdlVideo().isSetVideoModeRefused = true;
    try {
        Tamo::GraphicMgrImpl graphics(false, 640, 480);
        FAIL() << "a refused video mode must throw";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), Tamo::Messages::SCREEN_INIT_FAILED);
    }
    // The text stops after the height, so the remaining arguments are left open.
    EXPECT_NE(fake::log().indexOf("SDL_SetVideoMode(640, 480"), -1);
}

}
