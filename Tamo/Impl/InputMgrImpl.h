#ifndef TAMO_IMPL_INPUTMGRIMPL_H
#define TAMO_IMPL_INPUTMGRIMPL_H

#include "Impl/Input/InputCounts.h"
#include "Impl/Input/KeptPresses.h"
#include "Impl/Input/MouseAndText.h"
#include "Impl/Input/TextInput.h"

#include <Tamo/InputMgr.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

// SDL's own declarations of its handles and its event, so that this header needs no SDL include.
typedef struct _SDL_Joystick SDL_Joystick;
typedef struct SDL_Cursor SDL_Cursor;
typedef union SDL_Event SDL_Event;

namespace Tamo {

class InputMgrImpl : public InputMgr {
public:
    static constexpr int VIRTUAL_INPUT_COUNT = InputCounts::VIRTUAL;
    static constexpr int SLOT_COUNT = InputCounts::SLOTS;
    // 255 bytes of text and the terminator.
    static constexpr int LABEL_SIZE = 256;

    // Where the game's screen lies in the window: its size, and the window pixel of its top-left
    // corner, which full screen moves off the window's.
    struct ScreenPlacement {
        int width;
        int height;
        int left;
        int top;
    };

    // Called before SDL_Init, which reads what it sets.
    static void prepareMouse();

    // `placement` is asked at every pointer event; without it the screen is taken to be the
    // window's top-left corner, of no size.
    explicit InputMgrImpl(std::function<ScreenPlacement()> placement = {});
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
    int getMouseX() override;
    int getMouseY() override;
    bool isMousePressed(int button) override;
    bool isMouseTriggered(int button) override;
    bool isMouseReleased(int button) override;
    int getMouseWheel() override;
    void setMouseCursorVisible(bool isVisible) override;
    bool isMouseCursorVisible() override;
    const char* getTypedText() override;
    void setTextInputActive(bool isActive) override;
    bool isRepeated(int id) override;
    const char* getClipboardText() override;
    bool setClipboardText(const char* utf8) override;
    const char* getComposingText() override;
    int getComposingCursor() override;
    void setTextInputArea(int x, int y, int width, int height) override;

    // The size of a frame's flags: one per identifier.
    static constexpr int FRAME_INPUT_COUNT = InputCounts::IDENTIFIERS;

    // Samples the keyboard, the pads and what the events since the last update said of the
    // mouse and the typed text for a new frame, and derives the virtual inputs.
    void update();
    // A new frame whose keys and pad inputs come from `physical` (a replay), one flag per
    // identifier, 1 when down (those of the virtual inputs are not looked at), and whose mouse
    // and text come from `mouse`; the devices and the events since the last update are not read.
    void updateFrom(const unsigned char (&physical)[FRAME_INPUT_COUNT], const MouseAndText& mouse);
    // The inputs as the last update left them, one flag per identifier.
    const unsigned char* getPhysicalInputs() const { return current_; }
    const MouseAndText& getMouseAndText() const { return mouse_; }
    // Takes what a key, pointer, focus or other event says for the next update; the main loop
    // passes every event it polls.
    void handleEvent(const SDL_Event& event);
    // Text typed since the last update, as UTF-8; may come from any thread. What one frame
    // cannot hold is given in the frames after it.
    void receiveTypedText(const char* utf8);
    // Forgets the presses of buttons and keys that this frame had to leave to the next one, as
    // a release came first.
    void dropDeferredPresses();
    const char* getInputName(int id);
    // For an identifier that is no virtual input: an empty label of its own, never null.
    char* getLabel(int vcButtonID);
    // INPUT_NONE for an identifier that is no virtual input or a slot outside 0 ... 3.
    int getAssign(int vcButtonID, int slot);
    // Stores nothing for an identifier that is no virtual input, a slot outside 0 ... 3 or
    // an `id` that is no physical input or INPUT_NONE.
    void setAssign(int vcButtonID, int slot, int id);

    // Writes every assignment into the settings document.
    void storeAssignments();

private:
    using Keys = KeptPresses<InputCounts::IDENTIFIERS>::Inputs;

    static bool isInput(int id);
    static bool isVirtualInput(int id);
    static bool isAssignable(int id);
    static bool isSlot(int slot);
    static void copyLabel(char* field, const char* label);

    static void checkPadNo(int padNo);
    static void checkVirtualPadNo(int padNo);
    void openJoysticks();
    void closeJoysticks();
    bool isAnyPadOpen() const;
    void loadAssignments();
    void startFrame();
    void readKeyboard();
    void takeKeys(const Keys& down, InputCounts::Block block);
    void readPad(int padNo);
    void deriveVirtualInputs();
    static bool isMouseButton(int button);
    static bool checkMouseButton(int button);
    void createBlankCursor();
    void freeBlankCursor();
    void moveMouse(int windowX, int windowY);
    void handleMouseButton(int sdlButton, bool isDown);
    void handleKey(int keyCode, bool isDown);
    void sampleRepeats();
    void sampleMouse();
    void forgetEvents();
    static void receiveTypedText(void* self, const char* utf8);
    static void receiveComposingText(void* self, const char* utf8, int cursor);
    static void receiveRepeat(void* self);

    unsigned char current_[InputCounts::IDENTIFIERS];
    unsigned char previous_[InputCounts::IDENTIFIERS];
    char labels_[VIRTUAL_INPUT_COUNT][LABEL_SIZE];
    int assigns_[VIRTUAL_INPUT_COUNT][SLOT_COUNT];
    SDL_Joystick* joysticks_[J_COUNT_];
    char noLabel_[LABEL_SIZE];

    std::function<ScreenPlacement()> placement_;
    MouseAndText mouse_;
    std::uint8_t previousButtons_;
    // What the events since the last update said: the pointer's last place, the buttons held
    // now and the wheel's notches. The presses of buttons and keys are kept, so that no click
    // and no tap is lost; the keys held are SDL's key state.
    int pendingX_;
    int pendingY_;
    std::uint8_t heldButtons_;
    int pendingWheel_;
    KeptPresses<MouseAndText::BUTTON_COUNT> buttons_;
    KeptPresses<InputCounts::IDENTIFIERS> keys_;
    // The keys down by their events, whose next press is the system's repeat, and the one
    // pressed last, which the system repeats; the repeats since the last update, by key and
    // (from the system's own repeat events) in number.
    Keys keysDownByEvents_;
    int lastPressedKey_;
    Keys pendingRepeats_;
    std::atomic<int> pendingSystemRepeats_;
    std::mutex typedMutex_;
    TypedBacklog pendingTyped_;
    TypedTextOf<MouseAndText::COMPOSING_SIZE_MAX> pendingComposing_;
    std::uint8_t pendingComposingCursor_;
    std::string clipboard_;
    TextInput textInput_;
    bool isCursorVisible_;
    SDL_Cursor* defaultCursor_;
    SDL_Cursor* blankCursor_;
};

}

#endif
