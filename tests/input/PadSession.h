#ifndef TAMO_TESTS_INPUT_PADSESSION_H
#define TAMO_TESTS_INPUT_PADSESSION_H

#include "Impl/InputMgrImpl.h"

#include <memory>
#include <vector>

namespace input {

// SDL's joystick subsystem started as the System starts it, with the input manager on top,
// and shut down by the manager's destruction; software pads must be attached before a
// session starts.
class PadSession {
public:
    PadSession();
    ~PadSession();
    PadSession(const PadSession&) = delete;
    PadSession& operator=(const PadSession&) = delete;

    bool isStarted() const { return isStarted_; }
    Tamo::InputMgrImpl& input() { return *input_; }
    // The pad identifiers (J1_LEFT ... J2_BTN16) down after one more update.
    std::vector<int> padInputsDown();

private:
    bool isStarted_;
    std::unique_ptr<Tamo::InputMgrImpl> input_;
};

}

#endif
