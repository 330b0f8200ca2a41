#ifndef TAMO_IMPL_INPUTMGRIMPL_H
#define TAMO_IMPL_INPUTMGRIMPL_H

#include "Impl/Input/InputCounts.h"

#include <Tamo/InputMgr.h>

// SDL's own declaration of its joystick handle, so that this header needs no SDL include.
typedef struct _SDL_Joystick SDL_Joystick;

namespace Tamo {

class InputMgrImpl : public InputMgr {
public:
    static constexpr int VIRTUAL_INPUT_COUNT = InputCounts::VIRTUAL;
    static constexpr int SLOT_COUNT = InputCounts::SLOTS;
    // 255 bytes of text and the terminator.
    static constexpr int LABEL_SIZE = 256;

    InputMgrImpl();
    ~InputMgrImpl() override;
    InputMgrImpl(const InputMgrImpl&) = delete;
    InputMgrImpl& operator=(const InputMgrImpl&) = delete;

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
    void setVirtualButton(int vcButtonID, const char* label, int assign1, int assign2, int assign3,
                          int assign4) override;

    static constexpr int PHYSICAL_INPUT_COUNT = InputCounts::PHYSICAL;

    // Samples the keyboard and the pads for a new frame and derives the virtual inputs.
    void update();
    // A new frame whose physical inputs come from `physical` (a replay), one flag each, 1
    // when down; the devices are not read.
    void updateFrom(const unsigned char (&physical)[PHYSICAL_INPUT_COUNT]);
    // The physical inputs as the last update left them, one flag each.
    const unsigned char* getPhysicalInputs() const { return current_; }
    const char* getInputName(int id);
    // For an identifier that is no virtual input: an empty label of its own, never null.
    char* getLabel(int vcButtonID);
    // INPUT_NONE for an identifier that is no virtual input or a slot outside 0 ... 3.
    int getAssign(int vcButtonID, int slot);
    // Stores nothing for an identifier that is no virtual input, a slot outside 0 ... 3 or
    // an `id` that is no physical input or INPUT_NONE.
    void setAssign(int vcButtonID, int slot, int id);

private:
    static bool isInput(int id);
    static bool isVirtualInput(int id);
    static bool isAssignable(int id);
    static bool isSlot(int slot);
    static void copyLabel(char* field, const char* label);

    static void checkPadNo(int padNo);
    static void checkVirtualPadNo(int padNo);
    void openJoysticks();
    void closeJoysticks();
    void loadAssignments();
    void storeAssignments();
    void startFrame();
    void readKeyboard();
    void readPad(int padNo);
    void deriveVirtualInputs();

    unsigned char current_[INPUT_COUNT_];
    unsigned char previous_[INPUT_COUNT_];
    char labels_[VIRTUAL_INPUT_COUNT][LABEL_SIZE];
    int assigns_[VIRTUAL_INPUT_COUNT][SLOT_COUNT];
    SDL_Joystick* joysticks_[J_COUNT_];
    char noLabel_[LABEL_SIZE];
};

}

#endif
