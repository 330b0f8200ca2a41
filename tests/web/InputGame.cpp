// The player's input in the page, as the game sees it: a line is printed whenever something
// changes, for tests/web/run-page.py's steps to wait for. The full-screen setting as the
// settings file holds it, the pointer in the game's pixels with its buttons and the wheel,
// the typed text, the keys beyond the first ones by the names the library gives them, the
// pointer shown or hidden (C), pads 1 and 2 by the joysticks' identifiers with virtual
// controller 1 (whose button 1 is pad 1's), and the pads in the standard layout: which are
// connected, with their types and names, their buttons, and their sticks and triggers past the
// dead zone. A press of A asks pad 1 to rumble. Q quits, since Escape in full screen only
// leaves it.
#include "Impl/Input/InputNames.h"

#include <Tamo/InputMgr.h>
#include <Tamo/System.h>
#include <Tamo/Task.h>
#include <Tamo/TaskMgr.h>

#include <array>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

namespace {

// The library reads system.ini in the directory current when it is loaded: in the page,
// the one that IndexedDB backs.
constexpr char SETTINGS_FILE[] = "/settings/system.ini";

// The settings file's isFullScreen line, "isFullScreen=?" without one.
std::string storedFullScreen()
{
    std::string stored = "isFullScreen=?";
    std::FILE* file = std::fopen(SETTINGS_FILE, "r");
    if (file == nullptr) {
        return stored;
    }
    char line[256];
    while (std::fgets(line, sizeof line, file) != nullptr) {
        if (std::strncmp(line, "isFullScreen=", 13) == 0) {
            line[std::strcspn(line, "\r\n")] = '\0';  // the file's lines end in CR LF
            stored = line;
        }
    }
    std::fclose(file);
    return stored;
}

void printChange(std::string& last, const std::string& now)
{
    if (now != last) {
        std::printf("%s\n", now.c_str());
        last = now;
    }
}

std::string describeMouse(Tamo::InputMgr& input)
{
    int buttons = 0;
    for (int button = Tamo::MOUSE_LEFT; button <= Tamo::MOUSE_X2; ++button) {
        buttons |= input.isMousePressed(button) ? 1 << (button - 1) : 0;
    }
    return "mouse " + std::to_string(input.getMouseX()) + "," + std::to_string(input.getMouseY()) + " buttons "
        + std::to_string(buttons);
}

void printPress(Tamo::InputMgr& input, int id, const char* name)
{
    if (input.isTriggered(id)) {
        std::printf("%s down\n", name);
    }
    if (input.isReleased(id)) {
        std::printf("%s up\n", name);
    }
}

constexpr std::array<const char*, Tamo::PAD_DPAD_RIGHT + 1> PAD_BUTTON_NAMES = {"A",
                                                                                "B",
                                                                                "X",
                                                                                "Y",
                                                                                "Back",
                                                                                "Guide",
                                                                                "Start",
                                                                                "left stick",
                                                                                "right stick",
                                                                                "left shoulder",
                                                                                "right shoulder",
                                                                                "up",
                                                                                "down",
                                                                                "left",
                                                                                "right"};

// "standard pads: 1 (type 4, NAME) 3 (type 0, NAME), count 2", or "standard pads: none, count 0".
std::string describeStandardPads(Tamo::InputMgr& input)
{
    std::string pads;
    for (int pad = 1; pad <= Tamo::InputMgr::PAD_COUNT_; ++pad) {
        if (input.isPadConnected(pad)) {
            pads += " " + std::to_string(pad) + " (type " + std::to_string(input.getPadType(pad)) + ", "
                + input.getPadName(pad) + ")";
        }
    }
    return "standard pads:" + (pads.empty() ? std::string(" none") : pads) + ", count "
        + std::to_string(input.getPadCount());
}

// "pad 1 axes LX LY RX RY LT RT".
std::string describeAxes(Tamo::InputMgr& input, int pad)
{
    std::string axes = "pad " + std::to_string(pad) + " axes";
    for (int axis = Tamo::PAD_LEFT_X; axis <= Tamo::PAD_TRIGGER_RIGHT; ++axis) {
        char value[16];
        std::snprintf(value, sizeof value, " %.2f", static_cast<double>(input.getPadAxis(pad, axis)));
        axes += value;
    }
    return axes;
}

void printPadPresses(Tamo::InputMgr& input, int pad)
{
    for (int button = Tamo::PAD_A; button <= Tamo::PAD_DPAD_RIGHT; ++button) {
        const char* name = PAD_BUTTON_NAMES[static_cast<std::size_t>(button)];
        if (input.isPadTriggered(pad, button)) {
            std::printf("pad %d %s down\n", pad, name);
        }
        if (input.isPadReleased(pad, button)) {
            std::printf("pad %d %s up\n", pad, name);
        }
    }
}

class Watcher : public Tamo::Task {
public:
    explicit Watcher(Tamo::System& system) : Task(0), system_(system) {}

    void update() override
    {
        Tamo::InputMgr& input = *system_.getInputMgr();
        if (!isReady_) {
            std::printf("ready\n");
            isReady_ = true;
        }
        printChange(fullScreen_, storedFullScreen());
        printChange(mouse_, describeMouse(input));
        if (input.getMouseWheel() != 0) {
            std::printf("wheel %d\n", input.getMouseWheel());
        }
        if (*input.getTypedText() != '\0') {
            std::printf("typed %s\n", input.getTypedText());
        }
        for (int id = Tamo::K_BACKSPACE; id <= Tamo::K_NUMEQUALS; ++id) {
            printPress(input, id, Tamo::inputName(id));
        }
        if (input.isTriggered(Tamo::K_C)) {
            input.setMouseCursorVisible(!input.isMouseCursorVisible());
            std::printf("cursor visible %d\n", input.isMouseCursorVisible() ? 1 : 0);
        }
        for (int padNo = 1; padNo <= 2; ++padNo) {
            for (int buttonNo = 1; buttonNo <= 4; ++buttonNo) {
                printPress(input, input.getJoystickButton(padNo, buttonNo),
                           ("pad " + std::to_string(padNo) + " button " + std::to_string(buttonNo)).c_str());
            }
        }
        printPress(input, input.getVirtualButton(1, 1), "virtual 1 button 1");
        watchStandardPads(input);
        if (input.isTriggered(Tamo::K_Q)) {
            system_.quit();
        }
    }

private:
    void watchStandardPads(Tamo::InputMgr& input)
    {
        printChange(standardPads_, describeStandardPads(input));
        for (int pad = 1; pad <= Tamo::InputMgr::PAD_COUNT_; ++pad) {
            printPadPresses(input, pad);
            if (input.isPadConnected(pad)) {
                printChange(axes_[static_cast<std::size_t>(pad - 1)], describeAxes(input, pad));
            }
        }
        if (input.isPadTriggered(1, Tamo::PAD_A)) {
            input.rumblePad(1, 0.5F, 0.25F, 100);
        }
    }

    Tamo::System& system_;
    bool isReady_ = false;
    std::string fullScreen_;
    std::string mouse_;
    std::string standardPads_;
    std::array<std::string, Tamo::InputMgr::PAD_COUNT_> axes_;
};

}

int main()
{
    try {
        Tamo::System* system = Tamo::System::getInstance();
        system->initialize(false, 320, 240, "Tamo test: input");
        system->getInputMgr()->setVirtualButton(Tamo::VC1_BTN1, "A", Tamo::J1_BTN1, Tamo::K_Z, 0, 0);
        system->getTaskMgr()->insert(0, new Watcher(*system), nullptr);
        system->run();
    } catch (const std::exception& error) {
        Tamo::showError(error);
        return 1;
    }
    Tamo::System::getInstance()->deleteInstance();
    return 0;
}
