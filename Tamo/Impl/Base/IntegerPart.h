#ifndef TAMO_IMPL_BASE_INTEGERPART_H
#define TAMO_IMPL_BASE_INTEGERPART_H

namespace Tamo {

// The integer part of `value`, truncated toward zero, as the mixer levels, the stored
// percentage and a text's size take it. A volume far outside 0 ... 1 or a text wider than an
// int's pixels would make the plain conversion undefined, so values beyond the range of int
// give the nearest int and NaN gives 0.
int integerPart(double value);

}

#endif
