/*
 * Surrounds each system test with fresh fakes and gives it a started System, a fake keyboard
 * scripted by frame number and a task built from two functions.
 */
#include "system/SystemTestSupport.h"

#include "fakes/FakeLog.h"
#include "fakes/FakeSdlCore.h"
#include "fakes/FakeSdlInput.h"

#include <cstring>
#include <utility>

namespace systemtest {

void SeamTest::SetUp() { fake::resetAll(); }

void SeamTest::TearDown()
{
    // The System goes while the fakes still stand; resetting them afterwards also wipes whatever
    // its deletion left in them.
    Tamo::System::getInstance()->deleteInstance();
    fake::resetAll();
}

Tamo::System* SeamTest::initializedSystem()
{
    Tamo::System* system = Tamo::System::getInstance();
    system->initialize(false, 640, 480, "seam");
    return system;
}

void pressKeysByFrame(Tamo::System* system, std::function<std::vector<SDLKey>(int frame)> keysOfFrame)
{
    fake::sdlCore().onDelay = [system, keysOfFrame](Uint32) {
        std::memset(fake::sdlInput().keys, 0, sizeof fake::sdlInput().keys);
        // At a count of 4 this asks for the keys of frame 5, the next to sample them.
        for (SDLKey key : keysOfFrame(system->getFrameCount() + 1)) {
            fake::sdlInput().keys[key] = 1;
        }
    };
}

Scripted::Scripted(std::function<void()> onUpdate, std::function<void()> onRender)
    : Task(0, 0), onUpdate_(std::move(onUpdate)), onRender_(std::move(onRender))
{
}

void Scripted::update()
{
    if (onUpdate_) {
        onUpdate_();
    }
}

void Scripted::render()
{
    if (onRender_) {
        onRender_();
    }
}

}
