/*
 * Web answer: a nonzero result from the page makes update() close and reopen the pads.
 */
#include "Impl/Input/Pads.h"

// web/tamo-library.js.
extern "C" int tamo_pads_changed(int isAnyOpen);

namespace Tamo::Pads {

bool areToBeReopened(bool isAnyOpen) { return tamo_pads_changed(isAnyOpen ? 1 : 0) != 0; }

}
