// The browser's pads whose mapping is "standard", the W3C's layout: buttons 0 ... 16 and axes
// 0 ... 3 in its order, the triggers as buttons 6 and 7 with a value. A pad of another mapping
// has no layout to read, and drives the joysticks' identifiers alone, through Emscripten's
// SDL. The browser tells a pad's kind only in its id, whose vendor and product (Chrome's
// "Vendor: 054c Product: 09cc", Firefox's leading "054c-09cc-") give the pad's type.
#include "Impl/Input/GamePads.h"

#include <Tamo/InputMgr.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

// web/tamo-library.js: the browser's pads taken once a frame, then each read from that take.
extern "C" {
void tamo_take_pads();
int tamo_pad_count();
int tamo_standard_pad_id(int index, char* id, int size);
int tamo_read_standard_pad(int index, float* values);
void tamo_rumble_pad(int index, double strong, double weak, int milliseconds);
}

namespace Tamo {

namespace {

constexpr int ID_SIZE = 256;
constexpr int STANDARD_BUTTON_COUNT = 17;
constexpr int NOT_A_BUTTON = -1;
// The standard layout's buttons in its order; its buttons 6 and 7 are the triggers, read by value.
constexpr int BUTTON_OF_STANDARD[STANDARD_BUTTON_COUNT] = {
    PAD_A,        PAD_B,         PAD_X,         PAD_Y,          PAD_LEFT_SHOULDER, PAD_RIGHT_SHOULDER,
    NOT_A_BUTTON, NOT_A_BUTTON,  PAD_BACK,      PAD_START,      PAD_LEFT_STICK,    PAD_RIGHT_STICK,
    PAD_DPAD_UP,  PAD_DPAD_DOWN, PAD_DPAD_LEFT, PAD_DPAD_RIGHT, PAD_GUIDE};
// What tamo_read_standard_pad writes: the four axes of the sticks, then the triggers' values.
constexpr int VALUE_COUNT = 6;
constexpr float FULL_DEFLECTION = 32767.0F;
constexpr double FULL_STRENGTH = 65535.0;

struct KnownPad {
    unsigned vendor;
    // 0 for every product of the vendor not listed before.
    unsigned product;
    int type;
};
constexpr KnownPad KNOWN_PADS[] = {
    {0x045e, 0x028e, PAD_TYPE_XBOX360}, {0x045e, 0x028f, PAD_TYPE_XBOX360}, {0x045e, 0x0719, PAD_TYPE_XBOX360},
    {0x045e, 0, PAD_TYPE_XBOXONE},      {0x054c, 0x0268, PAD_TYPE_PS3},     {0x054c, 0x0ce6, PAD_TYPE_PS5},
    {0x054c, 0x0df2, PAD_TYPE_PS5},     {0x054c, 0, PAD_TYPE_PS4},          {0x057e, 0x2009, PAD_TYPE_SWITCH_PRO},
};

bool readVendorAndProduct(const char* id, unsigned& vendor, unsigned& product)
{
    const char* chrome = std::strstr(id, "Vendor: ");
    if (chrome != nullptr) {
        return std::sscanf(chrome, "Vendor: %4x Product: %4x", &vendor, &product) == 2;
    }
    int end = 0;
    return std::sscanf(id, "%4x-%4x-%n", &vendor, &product, &end) == 2 && end == 10;
}

int typeOfId(const char* id)
{
    unsigned vendor = 0;
    unsigned product = 0;
    if (!readVendorAndProduct(id, vendor, product)) {
        return PAD_TYPE_UNKNOWN;
    }
    for (const KnownPad& known : KNOWN_PADS) {
        if (known.vendor == vendor && (known.product == product || known.product == 0)) {
            return known.type;
        }
    }
    return PAD_TYPE_UNKNOWN;
}

std::int16_t deviceValue(float value)
{
    return static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0F, 1.0F) * FULL_DEFLECTION));
}

using PadId = char[ID_SIZE];

// False when the browser has no pad of the standard mapping at that index now.
bool readStandardPadId(int device, PadId& id) { return tamo_standard_pad_id(device, id, ID_SIZE) != 0; }

}

GamePads::GamePads() : sdl2_(nullptr), slots_() {}

GamePads::~GamePads() = default;

void GamePads::sample(PadFrame& frame)
{
    frame = PadFrame();
    tamo_take_pads();
    dropDetached();
    openNew();
    for (int index = 0; index < PadFrame::PAD_COUNT; ++index) {
        readInto(index, frame.of(index + 1));
    }
}

// A pad unplugged and another plugged in between two frames may take its index: by its id it
// is told apart from the one before.
void GamePads::dropDetached()
{
    PadId id = {};
    for (int index = 0; index < PadFrame::PAD_COUNT; ++index) {
        if (numbers_.isConnected(index)
            && (!readStandardPadId(numbers_.deviceOf(index), id) || numbers_.nameOf(index) != id)) {
            numbers_.disconnect(index);
        }
    }
}

void GamePads::openNew()
{
    const int count = tamo_pad_count();
    PadId id = {};
    for (int device = 0; device < count; ++device) {
        if (!numbers_.isConnectedDevice(device) && readStandardPadId(device, id)) {
            open(device);
        }
    }
}

// The browser's id is the pad's name and its identity both.
void GamePads::open(int deviceIndex)
{
    PadId id = {};
    readStandardPadId(deviceIndex, id);
    const int index = numbers_.freeFor(id);
    if (index < 0) {
        return;
    }
    slots_[index] = Slot{nullptr, typeOfId(id)};
    numbers_.connect(index, id, id, deviceIndex);
}

void GamePads::readInto(int index, PadFrame::Pad& pad) const
{
    if (!numbers_.isConnected(index)) {
        return;
    }
    float values[VALUE_COUNT] = {};
    const int pressed = tamo_read_standard_pad(numbers_.deviceOf(index), values);
    numbers_.markConnected(index, pad);
    pad.type = static_cast<std::uint8_t>(slots_[index].type);
    for (int b = 0; b < STANDARD_BUTTON_COUNT; ++b) {
        if ((pressed & (1 << b)) != 0 && BUTTON_OF_STANDARD[b] != NOT_A_BUTTON) {
            pad.buttons = static_cast<std::uint16_t>(pad.buttons | (1U << BUTTON_OF_STANDARD[b]));
        }
    }
    for (int a = 0; a < VALUE_COUNT; ++a) {
        pad.axes[a] = deviceValue(values[a]);
    }
    // The device's own buttons and axes are the standard layout's, in its order.
    pad.joystickButtons = static_cast<std::uint16_t>(pressed);
    pad.joystickAxes[0] = pad.axes[PAD_LEFT_X];
    pad.joystickAxes[1] = pad.axes[PAD_LEFT_Y];
}

// SDL's low-frequency motor is the strong one.
void GamePads::rumble(int padNo, std::uint16_t low, std::uint16_t high, std::uint32_t milliseconds)
{
    if (numbers_.isConnected(padNo - 1)) {
        tamo_rumble_pad(numbers_.deviceOf(padNo - 1), low / FULL_STRENGTH, high / FULL_STRENGTH,
                        static_cast<int>(milliseconds));
    }
}

}
