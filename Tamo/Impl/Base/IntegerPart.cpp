/*
 * Tests for NaN and both ends of the range before the cast, which is undefined for values int
 * cannot hold.
 */
#include "Impl/Base/IntegerPart.h"

#include <climits>
#include <cmath>

namespace Tamo {

int integerPart(double value)
{
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= static_cast<double>(INT_MAX)) {
        return INT_MAX;
    }
    if (value <= static_cast<double>(INT_MIN)) {
        return INT_MIN;
    }
    return static_cast<int>(value);
}

}
