/*
 * Desktop answer: update() goes straight to reading the pads already open.
 */
#include "Impl/Input/Pads.h"

namespace Tamo::Pads {

bool areToBeReopened(bool /*isAnyOpen*/) { return false; }

}
