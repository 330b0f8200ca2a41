#include "PadSession.h"

#include <SDL.h>

namespace input {

PadSession::PadSession() : isStarted_(SDL_Init(SDL_INIT_JOYSTICK) == 0)
{
    if (isStarted_) {
        input_ = std::make_unique<Tamo::InputMgrImpl>();
    }
}

PadSession::~PadSession()
{
    // The manager shuts down the joystick subsystem, as at the System's end; SDL as a whole
    // stays up, which keeps the software pads attached for the next session.
    input_.reset();
}

std::vector<int> PadSession::padInputsDown()
{
    input_->update();
    std::vector<int> down;
    for (int id = Tamo::J1_LEFT; id <= Tamo::J2_BTN16; ++id) {
        if (input_->isPressed(id)) {
            down.push_back(id);
        }
    }
    return down;
}

}
