/*
 * Limits a float to 0 ... 1 by two comparisons, both false for NaN.
 */
#include "Impl/Base/ClampToUnit.h"

namespace Tamo {

float clampToUnit(float value)
{
    if (value > 1.0f) {
        return 1.0f;
    }
    if (value < 0.0f) {
        return 0.0f;
    }
    return value;
}

}
