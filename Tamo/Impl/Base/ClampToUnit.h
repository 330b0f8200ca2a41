#ifndef TAMO_IMPL_BASE_CLAMPTOUNIT_H
#define TAMO_IMPL_BASE_CLAMPTOUNIT_H

namespace Tamo {

// `value` held to 0 ... 1, as a volume is; NaN stays NaN, which the conversions to mixer
// levels and percentages then take as 0.
float clampToUnit(float value);

}

#endif
