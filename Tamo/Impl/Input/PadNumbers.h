#ifndef TAMO_IMPL_INPUT_PADNUMBERS_H
#define TAMO_IMPL_INPUT_PADNUMBERS_H

#include "Impl/Input/PadFrame.h"

#include <array>
#include <string>

namespace Tamo {

// The numbers of the pads in the standard layout, given alike on every platform. A pad keeps
// its number while it is connected; one that comes back takes the number it had; a new one
// takes the lowest number free, preferring numbers that no pad has had. Each connection and
// disconnection is told on standard error ("Tamo: pad 3 connected: <name>"), unless TAMO_QUIET=1.
// Indices run 0 ... PadFrame::PAD_COUNT - 1, for pads 1 ... PAD_COUNT.
class PadNumbers {
public:
    // The index a pad of this identity (whatever tells one kind of pad from another) would take,
    // -1 when all are taken.
    int freeFor(const std::string& identity) const;
    // `device` is the platform's token for the pad while it is connected.
    void connect(int index, const std::string& identity, const std::string& name, int device);
    void disconnect(int index);
    bool isConnected(int index) const;
    bool isConnectedDevice(int device) const;
    const std::string& nameOf(int index) const;
    int deviceOf(int index) const;
    // A frame's pad of that number connected, with its name.
    void markConnected(int index, PadFrame::Pad& pad) const;

private:
    struct Number {
        bool isConnected;
        // The pad that had the number last, so that it gets it again.
        std::string identity;
        std::string name;
        int device;
    };

    std::array<Number, PadFrame::PAD_COUNT> numbers_{};
};

}

#endif
