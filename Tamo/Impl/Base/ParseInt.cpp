/*
 * Parses with strtol, which saturates at the range of long, then narrows the result to int.
 */
#include "Impl/Base/ParseInt.h"

#include <climits>
#include <cstdlib>

namespace Tamo {

int parseInt(const std::string& text)
{
    const long value = std::strtol(text.c_str(), nullptr, 10);
    if (value > INT_MAX) {
        return INT_MAX;
    }
    return value < INT_MIN ? INT_MIN : static_cast<int>(value);
}

}
