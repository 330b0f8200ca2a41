/*
 * Resets the fakes and removes the input settings around each test, so that recorded calls and
 * stored assignments do not carry over, and fills the key array behind the fake keyboard.
 */
#include "SeamInput.h"

#include "Impl/Base/SettingsSections.h"
#include "Settings/Settings.h"
#include "fakes/FakeLog.h"
#include "fakes/FakeSdlInput.h"

#include <algorithm>
#include <iterator>

namespace input {

void SeamInput::SetUp()
{
    fake::resetAll();
    Tamo::settings.removeSection(Tamo::SettingsSections::INPUT);
}

void SeamInput::TearDown() { Tamo::settings.removeSection(Tamo::SettingsSections::INPUT); }

void SeamInput::holdKeys(const std::vector<int>& keyCodes)
{
    Uint8* keys = fake::sdlInput().keys;
    std::fill(keys, keys + SDLK_LAST, 0);
    for (int keyCode : keyCodes) {
        keys[keyCode] = 1;
    }
}

}
