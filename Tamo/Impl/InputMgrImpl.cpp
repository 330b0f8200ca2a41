#include "Impl/InputMgrImpl.h"

#include "Impl/Base/Environment.h"
#include "Impl/Base/FormatString.h"
#include "Impl/Base/ParseInt.h"
#include "Impl/Base/Precondition.h"
#include "Impl/Base/SettingsSections.h"
#include "Impl/Base/Utf8Characters.h"
#include "Impl/Input/Cursor.h"
#include "Impl/Input/InputNames.h"
#include "Impl/Input/KeyTable.h"
#include "Impl/Input/Pads.h"
#include "Settings/Settings.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace Tamo {

namespace {

constexpr float DEFAULT_PAD_DEAD_ZONE = 0.2F;
constexpr float FULL_DEFLECTION = 32767.0F;

// The device's value as a fraction of the full deflection; the one value below -32767 is -1.
float deflection(std::int16_t value) { return std::max(static_cast<float>(value) / FULL_DEFLECTION, -1.0F); }

// Past the dead zone the value grows from 0 at its edge to 1 at the full deflection, so that
// a small push moves a little, never at once by the dead zone's size.
float pastDeadZone(float magnitude, float deadZone)
{
    return magnitude <= deadZone ? 0.0F : std::min((magnitude - deadZone) / (1.0F - deadZone), 1.0F);
}

// A stick's two axes are scaled together by how far the stick is from its centre.
float stickAxis(const PadFrame::Pad& pad, int axis, float deadZone)
{
    const int first = axis - axis % 2;
    const float x = deflection(pad.axes[first]);
    const float y = deflection(pad.axes[first + 1]);
    const float magnitude = std::hypot(x, y);
    if (magnitude <= deadZone) {
        return 0.0F;
    }
    return (axis == first ? x : y) / magnitude * pastDeadZone(std::min(magnitude, 1.0F), deadZone);
}

// SDL2's controller types, whose first eight are the header's.
int padTypeOf(int sdlType)
{
    return sdlType >= PAD_TYPE_UNKNOWN && sdlType <= PAD_TYPE_PS5 ? sdlType : PAD_TYPE_UNKNOWN;
}

float motorStrength(float strength) { return std::clamp(strength, 0.0F, 1.0F) * 65535.0F; }

// "VC1_LEFT_0" ... "VC2_BTN16_3".
std::string settingsKey(int vcButtonID, int slot) { return formatString("%s_%d", inputName(vcButtonID), slot); }

// Strictly beyond: an axis at exactly 1000 or -1000 counts as centred.
constexpr Sint16 AXIS_THRESHOLD = 1000;

// The first pad's (or controller's) input `first`, its button 1 for the buttons, on the one
// numbered `padNo` of those `stride` apart, button `buttonNo`, in two's-complement wrap-around:
// the formula's value wherever it fits an int, and no signed overflow for the absurd numbers
// that a game's report is about.
int strideFormula(int first, int stride, int padNo, int buttonNo)
{
    return static_cast<int>(unsigned(first) + unsigned(stride) * (unsigned(padNo) - 1u) + (unsigned(buttonNo) - 1u));
}

int padFormula(int first, int padNo, int buttonNo = 1)
{
    return strideFormula(first, InputCounts::INPUTS_PER_PAD, padNo, buttonNo);
}

int controllerFormula(int first, int padNo, int buttonNo = 1)
{
    return strideFormula(first, InputCounts::INPUTS_PER_VIRTUAL_CONTROLLER, padNo, buttonNo);
}

// The bit of a mouse button in MouseAndText::buttons.
std::uint8_t buttonBit(int button) { return static_cast<std::uint8_t>(1u << (button - 1)); }

// SDL 1.2 numbers the side buttons 6 and 7, after the wheel's 4 and 5; 0 for the wheel.
int mouseButtonOfSdl(int sdlButton)
{
    switch (sdlButton) {
    case SDL_BUTTON_LEFT:
        return MOUSE_LEFT;
    case SDL_BUTTON_MIDDLE:
        return MOUSE_MIDDLE;
    case SDL_BUTTON_RIGHT:
        return MOUSE_RIGHT;
    case SDL_BUTTON_X1:
        return MOUSE_X1;
    case SDL_BUTTON_X2:
        return MOUSE_X2;
    default:
        return 0;
    }
}

}

// SDL2 under sdl12-compat captures the pointer at a button's press and lets it go at its
// release, each time a grab and a wait for the X server: a tool's flood of clicks stops the
// frames for seconds. The X server gives the window the pointer's events while a button is down
// all the same; only a drag out of the window now stays at its edge, as a pointer that left it
// without a button does. A value the user set stays.
void InputMgrImpl::prepareMouse() { setEnvironmentDefault("SDL_MOUSE_AUTO_CAPTURE", "0"); }

InputMgrImpl::InputMgrImpl(std::function<ScreenPlacement()> placement)
    : current_(), previous_(), labels_(), assigns_(), joysticks_(), noLabel_(), placement_(std::move(placement)),
      mouse_(), previousButtons_(0), pendingX_(0), pendingY_(0), heldButtons_(0), pendingWheel_(0), buttons_(), keys_(),
      keysDownByEvents_(), lastPressedKey_(INPUT_NONE), pendingRepeats_(), pendingSystemRepeats_(0), typedMutex_(),
      pendingTyped_(), pendingComposing_(), pendingComposingCursor_(0), clipboard_(),
      textInput_(
          {this, &InputMgrImpl::receiveTypedText, &InputMgrImpl::receiveComposingText, &InputMgrImpl::receiveRepeat}),
      gamePads_(), padsBefore_(), padDeadZone_(DEFAULT_PAD_DEAD_ZONE), isCursorVisible_(false), defaultCursor_(nullptr),
      blankCursor_(nullptr)
{
    openJoysticks();
    loadAssignments();
    if (placement_) {
        const ScreenPlacement screen = placement_();
        mouse_.x = pendingX_ = screen.width / 2;
        mouse_.y = pendingY_ = screen.height / 2;
    }
    createBlankCursor();
}

InputMgrImpl::~InputMgrImpl()
{
    freeBlankCursor();
    storeAssignments();
    closeJoysticks();
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

void InputMgrImpl::checkPadNo(int padNo)
{
    TAMO_CHECK(padNo >= 1 && padNo <= J_COUNT_, u"padNo >= 1 && padNo <= J_COUNT_ && \"コントローラ番号が不正です。\"",
               formatString("pad number %d must be 1 or 2", padNo).c_str());
}

void InputMgrImpl::checkVirtualPadNo(int padNo)
{
    TAMO_CHECK(padNo >= 1 && padNo <= VC_COUNT_,
               u"padNo >= 1 && padNo <= VC_COUNT_ && \"コントローラ番号が不正です。\"",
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
    TAMO_CHECK(buttonNo >= 1 && buttonNo <= J_BTN_COUNT_,
               u"buttonNo >= 1 && buttonNo <= J_BTN_COUNT_ && \"ボタン番号が不正です。\"",
               formatString("button number %d must be 1 to 16", buttonNo).c_str());
    return padFormula(J1_BTN1, padNo, buttonNo);
}

int InputMgrImpl::getVirtualLeft(int padNo)
{
    checkVirtualPadNo(padNo);
    return controllerFormula(VC1_LEFT, padNo);
}

int InputMgrImpl::getVirtualRight(int padNo)
{
    checkVirtualPadNo(padNo);
    return controllerFormula(VC1_RIGHT, padNo);
}

int InputMgrImpl::getVirtualUp(int padNo)
{
    checkVirtualPadNo(padNo);
    return controllerFormula(VC1_UP, padNo);
}

int InputMgrImpl::getVirtualDown(int padNo)
{
    checkVirtualPadNo(padNo);
    return controllerFormula(VC1_DOWN, padNo);
}

int InputMgrImpl::getVirtualButton(int padNo, int buttonNo)
{
    checkVirtualPadNo(padNo);
    TAMO_CHECK(buttonNo >= 1 && buttonNo <= VC_BTN_COUNT_,
               u"buttonNo >= 1 && buttonNo <= VC_BTN_COUNT_ && \"ボタン番号が不正です。\"",
               formatString("button number %d must be 1 to 16", buttonNo).c_str());
    return controllerFormula(VC1_BTN1, padNo, buttonNo);
}

// The queries take any identifier a game computes; one outside the numbering is never down.
bool InputMgrImpl::isPressed(int id) { return isInput(id) && current_[id] != 0; }

bool InputMgrImpl::isTriggered(int id) { return isInput(id) && current_[id] != 0 && previous_[id] == 0; }

bool InputMgrImpl::isReleased(int id) { return isInput(id) && current_[id] == 0 && previous_[id] != 0; }

void InputMgrImpl::setVirtualButton(int vcButtonID, const char* label, int assign1, int assign2, int assign3,
                                    int assign4)
{
    TAMO_CHECK(vcButtonID >= VC1_LEFT, u"vcButtonID >= VC1_LEFT && \"vcButtonID が不正です。\"",
               formatString("vcButtonID %d must be a virtual input, VC1_LEFT or above", vcButtonID).c_str());
    const int assign[SLOT_COUNT] = {assign1, assign2, assign3, assign4};
    for (int i = 0; i < SLOT_COUNT; ++i) {
        TAMO_CHECK(assign[i] < VC1_LEFT, u"assign[i] < VC1_LEFT && \"assign1 - assign4 が不正です。\"",
                   formatString("assign%d is %d; assign1 to assign4 must be keys or pad inputs, below VC1_LEFT", i + 1,
                                assign[i])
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
    if (Pads::areToBeReopened(isAnyPadOpen())) {
        closeJoysticks();
        openJoysticks();
    }
    SDL_JoystickUpdate();
    padsBefore_ = mouse_.pads;
    gamePads_.sample(mouse_.pads);
    for (int padNo = 1; padNo <= J_COUNT_; ++padNo) {
        readPad(padNo);
    }
    sampleMouse();
    sampleRepeats();
    deriveVirtualInputs();
}

void InputMgrImpl::updateFrom(const unsigned char (&physical)[FRAME_INPUT_COUNT], const MouseAndText& mouse)
{
    startFrame();
    for (int id = INPUT_NONE + 1; id < FRAME_INPUT_COUNT; ++id) {
        if (!isVirtualInput(id)) {
            current_[id] = physical[id] != 0 ? 1 : 0;
        }
    }
    previousButtons_ = mouse_.buttons;
    padsBefore_ = mouse_.pads;
    mouse_ = mouse;
    forgetEvents();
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

bool InputMgrImpl::isInput(int id) { return id >= 0 && id < InputCounts::IDENTIFIERS; }

bool InputMgrImpl::isVirtualInput(int id) { return id >= VC1_LEFT && id < InputCounts::VIRTUAL_CONTROLLERS.end(); }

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

bool InputMgrImpl::isAnyPadOpen() const
{
    for (SDL_Joystick* joystick : joysticks_) {
        if (joystick != nullptr) {
            return true;
        }
    }
    return false;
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

void InputMgrImpl::dropDeferredPresses()
{
    buttons_.dropOwed();
    keys_.dropOwed();
}

void InputMgrImpl::readKeyboard()
{
    unsigned char held[InputCounts::IDENTIFIERS] = {};
    markHeldKeys(held);
    Keys heldKeys;
    for (int id = 0; id < InputCounts::IDENTIFIERS; ++id) {
        heldKeys[static_cast<std::size_t>(id)] = held[id] != 0;
    }
    const Keys& down = keys_.sample(heldKeys);
    takeKeys(down, InputCounts::KEYS);
    takeKeys(down, InputCounts::MORE_KEYS);
}

void InputMgrImpl::takeKeys(const Keys& down, InputCounts::Block block)
{
    for (int id = block.first; id < block.end(); ++id) {
        current_[id] = down[static_cast<std::size_t>(id)] ? 1 : 0;
    }
}

// A pad that was not there at the start has no joystick of SDL 1.2's: its device is read the
// same way through the standard layout's pad of the same number.
void InputMgrImpl::readPad(int padNo)
{
    SDL_Joystick* joystick = joysticks_[padNo - 1];
    if (joystick != nullptr) {
        // Read in the order that a pad has always been read in: the buttons, then axis 0 and axis 1.
        const std::uint16_t buttons = buttonsOf(joystick);
        const Sint16 horizontal = SDL_JoystickGetAxis(joystick, 0);
        takeJoystick(padNo, buttons, horizontal, SDL_JoystickGetAxis(joystick, 1));
        return;
    }
    const PadFrame::Pad& pad = mouse_.pads.of(padNo);
    if (pad.isConnected) {
        takeJoystick(padNo, pad.joystickButtons, pad.joystickAxes[0], pad.joystickAxes[1]);
    }
}

// Pad button b is the device's button b - 1: SDL counts from 0.
std::uint16_t InputMgrImpl::buttonsOf(SDL_Joystick* joystick)
{
    std::uint16_t buttons = 0;
    for (int index = 0; index < J_BTN_COUNT_; ++index) {
        if (SDL_JoystickGetButton(joystick, index) == 1) {
            buttons = static_cast<std::uint16_t>(buttons | (1U << index));
        }
    }
    return buttons;
}

void InputMgrImpl::takeJoystick(int padNo, std::uint16_t buttons, std::int16_t horizontal, std::int16_t vertical)
{
    for (int buttonNo = 1; buttonNo <= J_BTN_COUNT_; ++buttonNo) {
        if ((buttons & (1U << (buttonNo - 1))) != 0) {
            current_[getJoystickButton(padNo, buttonNo)] = 1;
        }
    }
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

bool InputMgrImpl::isMouseButton(int button) { return button >= MOUSE_LEFT && button <= MOUSE_X2; }

bool InputMgrImpl::checkMouseButton(int button)
{
    return TAMO_CHECK(isMouseButton(button), u"isMouseButton(button) && \"マウスのボタン番号が不正です。\"",
                      formatString("mouse button %d must be 1 to 5", button).c_str());
}

int InputMgrImpl::getMouseX() { return mouse_.x; }

int InputMgrImpl::getMouseY() { return mouse_.y; }

bool InputMgrImpl::isMousePressed(int button)
{
    return checkMouseButton(button) && (mouse_.buttons & buttonBit(button)) != 0;
}

bool InputMgrImpl::isMouseTriggered(int button)
{
    return checkMouseButton(button) && (mouse_.buttons & ~previousButtons_ & buttonBit(button)) != 0;
}

bool InputMgrImpl::isMouseReleased(int button)
{
    return checkMouseButton(button) && (~mouse_.buttons & previousButtons_ & buttonBit(button)) != 0;
}

int InputMgrImpl::getMouseWheel() { return mouse_.wheel; }

// Hidden means a transparent cursor, not SDL's hidden one: sdl12-compat turns a hidden cursor
// in full screen into relative motion, whose position no longer follows the system pointer.
void InputMgrImpl::setMouseCursorVisible(bool isVisible)
{
    isCursorVisible_ = isVisible;
    if (blankCursor_ != nullptr) {
        Cursor::show(isVisible ? defaultCursor_ : blankCursor_);
    }
}

bool InputMgrImpl::isMouseCursorVisible() { return isCursorVisible_; }

const char* InputMgrImpl::getTypedText() { return mouse_.typed.text(); }

void InputMgrImpl::setTextInputActive(bool isActive) { textInput_.setActive(isActive); }

bool InputMgrImpl::isRepeated(int id)
{
    return InputCounts::isKey(id) && mouse_.repeated[static_cast<std::size_t>(id)];
}

const char* InputMgrImpl::getClipboardText()
{
    clipboard_ = textInput_.getClipboardText();
    return clipboard_.c_str();
}

bool InputMgrImpl::setClipboardText(const char* utf8) { return utf8 != nullptr && textInput_.setClipboardText(utf8); }

const char* InputMgrImpl::getComposingText() { return mouse_.composing.text(); }

int InputMgrImpl::getComposingCursor() { return mouse_.composingCursor; }

// The window's pixels are the screen's moved by its placement, as for the pointer.
void InputMgrImpl::setTextInputArea(int x, int y, int width, int height)
{
    const ScreenPlacement screen = placement_ ? placement_() : ScreenPlacement{0, 0, 0, 0};
    textInput_.setArea(x + screen.left, y + screen.top, width, height);
}

// The start-up hid the cursor the SDL way; it is shown again with the transparent one in place,
// so that the pointer never flashes. Without a window there is no cursor to make.
void InputMgrImpl::createBlankCursor()
{
    blankCursor_ = Cursor::createBlank();
    if (blankCursor_ == nullptr) {
        return;
    }
    defaultCursor_ = Cursor::current();
    Cursor::show(blankCursor_);
    SDL_ShowCursor(SDL_ENABLE);
}

// The cursor is left hidden the SDL way, as the start-up made it: SDL2 crashes when a later
// start-up's SDL_ShowCursor changes the cursor of a video subsystem that failed to start.
void InputMgrImpl::freeBlankCursor()
{
    if (blankCursor_ == nullptr) {
        return;
    }
    SDL_ShowCursor(SDL_DISABLE);
    Cursor::show(defaultCursor_);
    Cursor::release(blankCursor_);
    blankCursor_ = nullptr;
}

void InputMgrImpl::handleEvent(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        handleKey(event.key.keysym.sym, event.type == SDL_KEYDOWN);
        break;
    case SDL_MOUSEMOTION:
        moveMouse(event.motion.x, event.motion.y);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        moveMouse(event.button.x, event.button.y);
        handleMouseButton(event.button.button, event.type == SDL_MOUSEBUTTONDOWN);
        break;
    case SDL_ACTIVEEVENT:
        // The releases of buttons let go in another window never come.
        if (event.active.gain == 0 && (event.active.state & SDL_APPINPUTFOCUS) != 0) {
            heldButtons_ = 0;
            keysDownByEvents_.reset();
        }
        break;
    default:
        break;
    }
}

// Mapped when the event comes, with the placement of the mode that the event's window has.
void InputMgrImpl::moveMouse(int windowX, int windowY)
{
    const ScreenPlacement screen = placement_ ? placement_() : ScreenPlacement{0, 0, 0, 0};
    pendingX_ = windowX - screen.left;
    pendingY_ = windowY - screen.top;
}

// The wheel is a press of a button of its own for each notch, and its release carries nothing.
void InputMgrImpl::handleMouseButton(int sdlButton, bool isDown)
{
    if (sdlButton == SDL_BUTTON_WHEELUP || sdlButton == SDL_BUTTON_WHEELDOWN) {
        if (isDown) {
            pendingWheel_ += sdlButton == SDL_BUTTON_WHEELUP ? 1 : -1;
        }
        return;
    }
    const int button = mouseButtonOfSdl(sdlButton);
    if (button == 0) {
        return;
    }
    if (isDown) {
        heldButtons_ |= buttonBit(button);
        buttons_.press(static_cast<std::size_t>(button - 1));
    } else {
        heldButtons_ &= static_cast<std::uint8_t>(~buttonBit(button));
    }
}

// A key's press is kept for the next sample; whether it is still held there is SDL's key
// state. A press of a key already down is a repeat: the browser's, or SDL 1.2's if a game
// turned its own on.
void InputMgrImpl::handleKey(int keyCode, bool isDown)
{
    const int id = keyOfCode(keyCode);
    if (id == INPUT_NONE) {
        return;
    }
    const auto key = static_cast<std::size_t>(id);
    if (!isDown) {
        keysDownByEvents_.reset(key);
        lastPressedKey_ = lastPressedKey_ == id ? INPUT_NONE : lastPressedKey_;
    } else if (keysDownByEvents_[key]) {
        pendingRepeats_.set(key);
    } else {
        keysDownByEvents_.set(key);
        keys_.press(key);
        lastPressedKey_ = id;
    }
}

// The system's repeats name no key: they are the last pressed key's, if it is still down.
void InputMgrImpl::sampleRepeats()
{
    if (pendingSystemRepeats_.exchange(0) > 0 && lastPressedKey_ != INPUT_NONE) {
        pendingRepeats_.set(static_cast<std::size_t>(lastPressedKey_));
    }
    for (int id = 0; id < InputCounts::IDENTIFIERS; ++id) {
        const auto key = static_cast<std::size_t>(id);
        mouse_.repeated[key] = pendingRepeats_[key] && current_[id] != 0;
    }
    pendingRepeats_.reset();
}

void InputMgrImpl::sampleMouse()
{
    previousButtons_ = mouse_.buttons;
    mouse_.buttons = static_cast<std::uint8_t>(buttons_.sample(heldButtons_).to_ulong());
    mouse_.x = pendingX_;
    mouse_.y = pendingY_;
    mouse_.wheel = pendingWheel_;
    const std::lock_guard<std::mutex> lock(typedMutex_);
    mouse_.typed.clear();
    pendingTyped_.moveFrontInto(mouse_.typed);
    mouse_.composing.clear();
    mouse_.composing.append(pendingComposing_.text(), pendingComposing_.size());
    mouse_.composingCursor = pendingComposingCursor_;
    pendingWheel_ = 0;
}

// A replay's frames come from the file; what the real devices did meanwhile is dropped, so
// that it neither builds up nor leaks into a later frame.
void InputMgrImpl::forgetEvents()
{
    buttons_.forgetPresses();
    keys_.forgetPresses();
    pendingRepeats_.reset();
    pendingSystemRepeats_ = 0;
    pendingWheel_ = 0;
    const std::lock_guard<std::mutex> lock(typedMutex_);
    pendingTyped_.clear();
}

void InputMgrImpl::receiveTypedText(void* self, const char* utf8)
{
    static_cast<InputMgrImpl*>(self)->receiveTypedText(utf8);
}

void InputMgrImpl::receiveComposingText(void* self, const char* utf8, int cursor)
{
    auto* input = static_cast<InputMgrImpl*>(self);
    const std::lock_guard<std::mutex> lock(input->typedMutex_);
    TypedTextOf<MouseAndText::COMPOSING_SIZE_MAX>& composing = input->pendingComposing_;
    composing.clear();
    composing.append(utf8, std::strlen(utf8));
    // The cursor counts characters.
    std::size_t at = 0;
    for (int skipped = 0; skipped < cursor && at < composing.size(); ++skipped) {
        at = characterEnd(composing.text(), at);
    }
    input->pendingComposingCursor_ = static_cast<std::uint8_t>(at);
}

void InputMgrImpl::receiveRepeat(void* self) { ++static_cast<InputMgrImpl*>(self)->pendingSystemRepeats_; }

void InputMgrImpl::receiveTypedText(const char* utf8)
{
    const std::lock_guard<std::mutex> lock(typedMutex_);
    pendingTyped_.append(utf8, std::strlen(utf8));
}

int InputMgrImpl::getPadCount()
{
    return static_cast<int>(std::count_if(mouse_.pads.pads.begin(), mouse_.pads.pads.end(),
                                          [](const PadFrame::Pad& pad) { return pad.isConnected; }));
}

bool InputMgrImpl::isPadConnected(int pad) { return pad >= 1 && pad <= PAD_COUNT_ && mouse_.pads.of(pad).isConnected; }

const char* InputMgrImpl::getPadName(int pad) { return isPadConnected(pad) ? mouse_.pads.of(pad).name.c_str() : ""; }

int InputMgrImpl::getPadType(int pad)
{
    return isPadConnected(pad) ? padTypeOf(mouse_.pads.of(pad).type) : PAD_TYPE_UNKNOWN;
}

bool InputMgrImpl::isPadButton(int pad, int button)
{
    return pad >= 1 && pad <= PAD_COUNT_ && button >= PAD_A && button <= PAD_DPAD_RIGHT;
}

bool InputMgrImpl::isPadHeld(const PadFrame& frame, int pad, int button)
{
    return isPadButton(pad, button) && (frame.of(pad).buttons & (1U << button)) != 0;
}

bool InputMgrImpl::isPadPressed(int pad, int button) { return isPadHeld(mouse_.pads, pad, button); }

bool InputMgrImpl::isPadTriggered(int pad, int button)
{
    return isPadHeld(mouse_.pads, pad, button) && !isPadHeld(padsBefore_, pad, button);
}

bool InputMgrImpl::isPadReleased(int pad, int button)
{
    return !isPadHeld(mouse_.pads, pad, button) && isPadHeld(padsBefore_, pad, button);
}

float InputMgrImpl::getPadAxis(int pad, int axis)
{
    if (!isPadConnected(pad) || axis < PAD_LEFT_X || axis > PAD_TRIGGER_RIGHT) {
        return 0.0F;
    }
    const PadFrame::Pad& state = mouse_.pads.of(pad);
    if (axis >= PAD_TRIGGER_LEFT) {
        return pastDeadZone(std::max(deflection(state.axes[axis]), 0.0F), padDeadZone_);
    }
    return stickAxis(state, axis, padDeadZone_);
}

// Outside 0 ... 1 the nearest end: a dead zone of 1 keeps every axis at 0.
void InputMgrImpl::setPadDeadZone(float deadZone) { padDeadZone_ = std::clamp(deadZone, 0.0F, 1.0F); }

void InputMgrImpl::rumblePad(int pad, float low, float high, int milliseconds)
{
    if (isPadConnected(pad) && milliseconds > 0) {
        gamePads_.rumble(pad, static_cast<std::uint16_t>(motorStrength(low)),
                         static_cast<std::uint16_t>(motorStrength(high)), static_cast<std::uint32_t>(milliseconds));
    }
}

}
