#ifndef TAMO_IMPL_INPUT_INPUTNAMES_H
#define TAMO_IMPL_INPUT_INPUTNAMES_H

namespace Tamo {

// The display name of an input identifier: its constant's name in <Tamo/InputMgr.h>, "-" for
// INPUT_NONE. The key screen shows these names, and the settings keys of the virtual inputs
// are built from them, so they never change.
//
// An identifier outside the numbering is a caller's error; it gets "-" like no input at all,
// so that whatever shows the name still has a text to show.
const char* inputName(int id);

}

#endif
