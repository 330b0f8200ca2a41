#include "Impl/Input/PadNumbers.h"

#include "Impl/Base/LoadReport.h"

#include <cstddef>

namespace Tamo {

int PadNumbers::freeFor(const std::string& identity) const
{
    int unused = -1;
    int free = -1;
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

void PadNumbers::connect(int index, const std::string& identity, const std::string& name)
{
    numbers_[static_cast<std::size_t>(index)] = Number{true, identity, name};
    reportLoadNotice("pad " + std::to_string(index + 1) + " connected: " + name);
}

void PadNumbers::disconnect(int index)
{
    Number& number = numbers_[static_cast<std::size_t>(index)];
    number.isConnected = false;
    reportLoadNotice("pad " + std::to_string(index + 1) + " disconnected: " + number.name);
}

bool PadNumbers::isConnected(int index) const { return numbers_[static_cast<std::size_t>(index)].isConnected; }

const std::string& PadNumbers::nameOf(int index) const { return numbers_[static_cast<std::size_t>(index)].name; }

}
