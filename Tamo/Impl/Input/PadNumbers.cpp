/*
 * Keeps a record for each pad number that outlives the pad's connection. A caller gets an index
 * from freeFor, rules out -1, and passes it to connect; disconnect clears only the connected flag,
 * which lets freeFor recognise the identity later. The accessors don't check their index.
 */
#include "Impl/Input/PadNumbers.h"

#include "Impl/Base/LoadReport.h"

#include <algorithm>
#include <cstddef>

namespace Tamo {

int PadNumbers::freeFor(const std::string& identity) const
{
    int unused = -1;
    int free = -1;
    // Counting down leaves the lowest candidate in both variables. With index 0 connected, 1 left
    // by another identity and 2 never used, the result is 2, not 1.
    for (int index = PadFrame::PAD_COUNT - 1; index >= 0; --index) {
        const Number& number = numbers_[static_cast<std::size_t>(index)];
        if (number.isConnected) {
            continue;
        }
        if (number.identity == identity) {
            return index;
        }
        free = index;
        if (number.identity.empty()) {
            unused = index;
        }
    }
    return unused >= 0 ? unused : free;
}

void PadNumbers::connect(int index, const std::string& identity, const std::string& name, int device)
{
    numbers_[static_cast<std::size_t>(index)] = Number{true, identity, name, device};
    reportLoadNotice("pad " + std::to_string(index + 1) + " connected: " + name);
}

void PadNumbers::disconnect(int index)
{
    Number& number = numbers_[static_cast<std::size_t>(index)];
    number.isConnected = false;
    reportLoadNotice("pad " + std::to_string(index + 1) + " disconnected: " + number.name);
}

bool PadNumbers::isConnected(int index) const { return numbers_[static_cast<std::size_t>(index)].isConnected; }

bool PadNumbers::isConnectedDevice(int device) const
{
    // The flag is tested too, since a disconnected record still holds its old device token.
    return std::any_of(numbers_.begin(), numbers_.end(),
                       [device](const Number& number) { return number.isConnected && number.device == device; });
}

const std::string& PadNumbers::nameOf(int index) const { return numbers_[static_cast<std::size_t>(index)].name; }

int PadNumbers::deviceOf(int index) const { return numbers_[static_cast<std::size_t>(index)].device; }

void PadNumbers::markConnected(int index, PadFrame::Pad& pad) const
{
    pad.isConnected = true;
    pad.name = nameOf(index).substr(0, PadFrame::NAME_SIZE_MAX);
}

}
