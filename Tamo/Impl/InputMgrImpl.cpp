#include "Impl/InputMgrImpl.h"

#include <SDL.h>
#include <cstring>

namespace Tamo {

InputMgrImpl::InputMgrImpl() : current_(), previous_() {}

InputMgrImpl::~InputMgrImpl()
{
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

int InputMgrImpl::getJoystickLeft(int padNo) { return 74 + 20 * padNo; }
int InputMgrImpl::getJoystickRight(int padNo) { return 75 + 20 * padNo; }
int InputMgrImpl::getJoystickUp(int padNo) { return 76 + 20 * padNo; }
int InputMgrImpl::getJoystickDown(int padNo) { return 77 + 20 * padNo; }
int InputMgrImpl::getJoystickButton(int padNo, int buttonNo) { return 77 + 20 * padNo + buttonNo; }
int InputMgrImpl::getVirtualLeft(int padNo) { return 114 + 20 * padNo; }
int InputMgrImpl::getVirtualRight(int padNo) { return 115 + 20 * padNo; }
int InputMgrImpl::getVirtualUp(int padNo) { return 116 + 20 * padNo; }
int InputMgrImpl::getVirtualDown(int padNo) { return 117 + 20 * padNo; }
int InputMgrImpl::getVirtualButton(int padNo, int buttonNo) { return 117 + 20 * padNo + buttonNo; }
bool InputMgrImpl::isPressed(int id) { return current_[id] != 0; }
bool InputMgrImpl::isTriggered(int id) { return current_[id] != 0 && previous_[id] == 0; }
bool InputMgrImpl::isReleased(int id) { return current_[id] == 0 && previous_[id] != 0; }
void InputMgrImpl::setVirtualButton(int, const char*, int, int, int, int) {}

void InputMgrImpl::update()
{
    std::memcpy(previous_, current_, sizeof current_);
    std::memset(current_, 0, sizeof current_);
    const Uint8* keys = SDL_GetKeyState(nullptr);
    current_[K_ESC] = keys[SDLK_ESCAPE];
    current_[K_ENTER] = keys[SDLK_RETURN];
    current_[K_F1] = keys[SDLK_F1];
    current_[K_F2] = keys[SDLK_F2];
    current_[K_F11] = keys[SDLK_F11];
}

const char* InputMgrImpl::getInputName(int) { return "-"; }
char* InputMgrImpl::getLabel(int) { return nullptr; }
int InputMgrImpl::getAssign(int, int) { return 0; }
void InputMgrImpl::setAssign(int, int, int) {}

}
