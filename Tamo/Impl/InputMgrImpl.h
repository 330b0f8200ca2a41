#ifndef TAMO_IMPL_INPUTMGRIMPL_H
#define TAMO_IMPL_INPUTMGRIMPL_H

#include <Tamo/InputMgr.h>

namespace Tamo {

class InputMgrImpl : public InputMgr {
public:
    InputMgrImpl();
    ~InputMgrImpl() override;

    int getJoystickLeft(int padNo) override;
    int getJoystickRight(int padNo) override;
    int getJoystickUp(int padNo) override;
    int getJoystickDown(int padNo) override;
    int getJoystickButton(int padNo, int buttonNo) override;
    int getVirtualLeft(int padNo) override;
    int getVirtualRight(int padNo) override;
    int getVirtualUp(int padNo) override;
    int getVirtualDown(int padNo) override;
    int getVirtualButton(int padNo, int buttonNo) override;
    bool isPressed(int id) override;
    bool isTriggered(int id) override;
    bool isReleased(int id) override;
    void setVirtualButton(int vcButtonID, const char* label, int assign1, int assign2, int assign3, int assign4) override;

    void update();
    const char* getInputName(int id);
    char* getLabel(int vcButtonID);
    int getAssign(int vcButtonID, int slot);
    void setAssign(int vcButtonID, int slot, int id);

private:
    unsigned char current_[INPUT_COUNT_];
    unsigned char previous_[INPUT_COUNT_];
};

}

#endif
