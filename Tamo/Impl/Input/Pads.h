#ifndef TAMO_IMPL_INPUT_PADS_H
#define TAMO_IMPL_INPUT_PADS_H

namespace Tamo::Pads {

// Whether the pads are to be opened again before this frame reads them. Never on the desktop,
// where SDL 1.2 counts its joysticks once, at its start. A browser shows a pad to the page only
// after the pad's first button press, and tells of pads that come and go: until a pad is
// open the page is asked at every frame, and afterwards only when the browser told of a change.
bool areToBeReopened(bool isAnyOpen);

}

#endif
