#include "Impl/InputMgrImpl.h"

#include "Impl/Base/FormatString.h"
#include "Impl/Base/ParseInt.h"
#include "Impl/Base/Precondition.h"
#include "Impl/Base/SettingsSections.h"
#include "Impl/Input/InputNames.h"
#include "Impl/Input/KeyTable.h"
#include "Settings/Settings.h"

#include <SDL.h>
#include <cstring>
#include <string>

namespace Tamo {

namespace {

// "VC1_LEFT_0" ... "VC2_BTN16_3".
std::string settingsKey(int vcButtonID, int slot) { return formatString("%s_%d", inputName(vcButtonID), slot); }

// Strictly beyond: an axis at exactly 1000 or -1000 counts as centred.
constexpr Sint16 AXIS_THRESHOLD = 1000;

constexpr unsigned INPUTS_PER_PAD = J2_LEFT - J1_LEFT;

// Pad 1's input `first` (its button 1, for the buttons) on pad `padNo`, button `buttonNo`, in
// two's-complement wrap-around: the formula's value wherever it fits an int, and no signed
// overflow for the absurd numbers that a game's report is about.
int padFormula(int first, int padNo, int buttonNo = 1)
{
    return static_cast<int>(unsigned(first) + INPUTS_PER_PAD * (unsigned(padNo) - 1u) + (unsigned(buttonNo) - 1u));
}

}

InputMgrImpl::InputMgrImpl() : current_(), previous_(), labels_(), assigns_(), joysticks_(), noLabel_()
{
    openJoysticks();
    loadAssignments();
}

InputMgrImpl::~InputMgrImpl()
{
    storeAssignments();
    closeJoysticks();
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

void InputMgrImpl::checkPadNo(int padNo)
{
    TAMO_PRECONDITION(padNo >= 1 && padNo <= J_COUNT_ && "コントローラ番号が不正です。",
                      formatString("pad number %d must be 1 or 2", padNo).c_str());
}

void InputMgrImpl::checkVirtualPadNo(int padNo)
{
    TAMO_PRECONDITION(padNo >= 1 && padNo <= VC_COUNT_ && "コントローラ番号が不正です。",
                      formatString("virtual controller number %d must be 1 or 2", padNo).c_str());
}

int InputMgrImpl::getJoystickLeft(int padNo)
{
    checkPadNo(padNo);
    return padFormula(J1_LEFT, padNo);
}

int InputMgrImpl::getJoystickRight(int padNo)
{
    checkPadNo(padNo);
    return padFormula(J1_RIGHT, padNo);
}

int InputMgrImpl::getJoystickUp(int padNo)
{
    checkPadNo(padNo);
    return padFormula(J1_UP, padNo);
}

int InputMgrImpl::getJoystickDown(int padNo)
{
    checkPadNo(padNo);
    return padFormula(J1_DOWN, padNo);
}

int InputMgrImpl::getJoystickButton(int padNo, int buttonNo)
{
    checkPadNo(padNo);
    TAMO_PRECONDITION(buttonNo >= 1 && buttonNo <= J_BTN_COUNT_ && "ボタン番号が不正です。",
                      formatString("button number %d must be 1 to 16", buttonNo).c_str());
    return padFormula(J1_BTN1, padNo, buttonNo);
}

int InputMgrImpl::getVirtualLeft(int padNo)
{
    checkVirtualPadNo(padNo);
    return padFormula(VC1_LEFT, padNo);
}

int InputMgrImpl::getVirtualRight(int padNo)
{
    checkVirtualPadNo(padNo);
    return padFormula(VC1_RIGHT, padNo);
}

int InputMgrImpl::getVirtualUp(int padNo)
{
    checkVirtualPadNo(padNo);
    return padFormula(VC1_UP, padNo);
}

int InputMgrImpl::getVirtualDown(int padNo)
{
    checkVirtualPadNo(padNo);
    return padFormula(VC1_DOWN, padNo);
}

int InputMgrImpl::getVirtualButton(int padNo, int buttonNo)
{
    checkVirtualPadNo(padNo);
    TAMO_PRECONDITION(buttonNo >= 1 && buttonNo <= VC_BTN_COUNT_ && "ボタン番号が不正です。",
                      formatString("button number %d must be 1 to 16", buttonNo).c_str());
    return padFormula(VC1_BTN1, padNo, buttonNo);
}

// The queries take any identifier a game computes; one outside the numbering is never down.
bool InputMgrImpl::isPressed(int id) { return isInput(id) && current_[id] != 0; }

bool InputMgrImpl::isTriggered(int id) { return isInput(id) && current_[id] != 0 && previous_[id] == 0; }

bool InputMgrImpl::isReleased(int id) { return isInput(id) && current_[id] == 0 && previous_[id] != 0; }

void InputMgrImpl::setVirtualButton(int vcButtonID, const char* label, int assign1, int assign2, int assign3,
                                    int assign4)
{
    TAMO_PRECONDITION(vcButtonID >= VC1_LEFT && "vcButtonID が不正です。",
                      formatString("vcButtonID %d must be a virtual input, VC1_LEFT or above", vcButtonID).c_str());
    const int assign[SLOT_COUNT] = {assign1, assign2, assign3, assign4};
    for (int i = 0; i < SLOT_COUNT; ++i) {
        TAMO_PRECONDITION(assign[i] < VC1_LEFT && "assign1 - assign4 が不正です。",
                          formatString("assign%d is %d; assign1 to assign4 must be keys or pad inputs, below VC1_LEFT",
                                       i + 1, assign[i])
                              .c_str());
    }
    if (!isVirtualInput(vcButtonID)) {
        return;
    }
    const int index = vcButtonID - VC1_LEFT;
    copyLabel(labels_[index], label);
    // Defaults fill only empty slots: what the settings file or the player put there wins.
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
        if (assigns_[index][slot] == INPUT_NONE && isAssignable(assign[slot])) {
            assigns_[index][slot] = assign[slot];
        }
    }
}

void InputMgrImpl::update()
{
    startFrame();
    readKeyboard();
    current_[INPUT_NONE] = 0;
    SDL_JoystickUpdate();
    for (int padNo = 1; padNo <= J_COUNT_; ++padNo) {
        readPad(padNo);
    }
    deriveVirtualInputs();
}

void InputMgrImpl::updateFrom(const unsigned char (&physical)[PHYSICAL_INPUT_COUNT])
{
    startFrame();
    for (int id = INPUT_NONE + 1; id < PHYSICAL_INPUT_COUNT; ++id) {
        current_[id] = physical[id] != 0 ? 1 : 0;
    }
    deriveVirtualInputs();
}

void InputMgrImpl::startFrame()
{
    std::memcpy(previous_, current_, sizeof current_);
    std::memset(current_, 0, sizeof current_);
}

const char* InputMgrImpl::getInputName(int id) { return inputName(id); }

char* InputMgrImpl::getLabel(int vcButtonID)
{
    if (!isVirtualInput(vcButtonID)) {
        // Cleared on every use, since the caller may have written into it.
        noLabel_[0] = '\0';
        return noLabel_;
    }
    return labels_[vcButtonID - VC1_LEFT];
}

int InputMgrImpl::getAssign(int vcButtonID, int slot)
{
    if (!isVirtualInput(vcButtonID) || !isSlot(slot)) {
        return INPUT_NONE;
    }
    return assigns_[vcButtonID - VC1_LEFT][slot];
}

void InputMgrImpl::setAssign(int vcButtonID, int slot, int id)
{
    if (isVirtualInput(vcButtonID) && isSlot(slot) && isAssignable(id)) {
        assigns_[vcButtonID - VC1_LEFT][slot] = id;
    }
}

bool InputMgrImpl::isInput(int id) { return id >= 0 && id < INPUT_COUNT_; }

bool InputMgrImpl::isVirtualInput(int id) { return id >= VC1_LEFT && id < INPUT_COUNT_; }

// Slots hold physical inputs only, so the derivation reads inside the flags and never
// depends on the order in which the virtual inputs are derived.
bool InputMgrImpl::isAssignable(int id) { return id >= INPUT_NONE && id < VC1_LEFT; }

bool InputMgrImpl::isSlot(int slot) { return slot >= 0 && slot < SLOT_COUNT; }

// A null label is taken as empty; a longer one keeps its first 255 bytes. The label may be
// the field itself, as handed out by getLabel.
void InputMgrImpl::copyLabel(char* field, const char* label)
{
    const std::size_t length = label == nullptr ? 0 : strnlen(label, LABEL_SIZE - 1);
    if (length > 0) {
        std::memmove(field, label, length);
    }
    field[length] = '\0';
}

void InputMgrImpl::openJoysticks()
{
    for (int index = 0; index < J_COUNT_; ++index) {
        if (index < SDL_NumJoysticks()) {
            joysticks_[index] = SDL_JoystickOpen(index);
        }
    }
}

// Only handles this manager holds are closed: a device that failed to open has none.
void InputMgrImpl::closeJoysticks()
{
    for (int index = 0; index < J_COUNT_; ++index) {
        if (joysticks_[index] != nullptr && SDL_JoystickOpened(index)) {
            SDL_JoystickClose(joysticks_[index]);
        }
        joysticks_[index] = nullptr;
    }
}

// A value that is no physical input (from a damaged or hand-edited file) is cleared to
// INPUT_NONE, so that the game's default can fill the slot.
void InputMgrImpl::loadAssignments()
{
    for (int index = 0; index < VIRTUAL_INPUT_COUNT; ++index) {
        for (int slot = 0; slot < SLOT_COUNT; ++slot) {
            const std::string key = settingsKey(VC1_LEFT + index, slot);
            const int id = parseInt(settings.getValue(SettingsSections::INPUT, key, "0"));
            assigns_[index][slot] = isAssignable(id) ? id : INPUT_NONE;
        }
    }
}

void InputMgrImpl::storeAssignments()
{
    for (int index = 0; index < VIRTUAL_INPUT_COUNT; ++index) {
        for (int slot = 0; slot < SLOT_COUNT; ++slot) {
            settings.setValue(SettingsSections::INPUT, settingsKey(VC1_LEFT + index, slot),
                              formatString("%d", assigns_[index][slot]));
        }
    }
}

void InputMgrImpl::readKeyboard()
{
    const Uint8* keys = SDL_GetKeyState(nullptr);
    const KeyTable& table = keyTable();
    for (std::size_t keyCode = 0; keyCode < KEY_CODE_COUNT; ++keyCode) {
        if (keys[keyCode] == 1) {
            current_[table[keyCode]] = 1;
        }
    }
}

void InputMgrImpl::readPad(int padNo)
{
    SDL_Joystick* joystick = joysticks_[padNo - 1];
    if (joystick == nullptr) {
        return;
    }
    // Pad button b is the device's button b - 1: SDL counts from 0.
    for (int buttonNo = 1; buttonNo <= J_BTN_COUNT_; ++buttonNo) {
        if (SDL_JoystickGetButton(joystick, buttonNo - 1) == 1) {
            current_[getJoystickButton(padNo, buttonNo)] = 1;
        }
    }
    const Sint16 horizontal = SDL_JoystickGetAxis(joystick, 0);
    const Sint16 vertical = SDL_JoystickGetAxis(joystick, 1);
    if (horizontal > AXIS_THRESHOLD) {
        current_[getJoystickRight(padNo)] = 1;
    }
    if (vertical > AXIS_THRESHOLD) {
        current_[getJoystickDown(padNo)] = 1;
    }
    if (horizontal < -AXIS_THRESHOLD) {
        current_[getJoystickLeft(padNo)] = 1;
    }
    if (vertical < -AXIS_THRESHOLD) {
        current_[getJoystickUp(padNo)] = 1;
    }
}

void InputMgrImpl::deriveVirtualInputs()
{
    for (int index = 0; index < VIRTUAL_INPUT_COUNT; ++index) {
        for (int slot = 0; slot < SLOT_COUNT; ++slot) {
            current_[VC1_LEFT + index] |= current_[assigns_[index][slot]];
        }
    }
}

}
