#ifndef TAMO_IMPL_INPUT_KEYTABLE_H
#define TAMO_IMPL_INPUT_KEYTABLE_H

namespace Tamo {

// Sets to 1, in `inputs` (indexed by input identifier, InputCounts::IDENTIFIERS entries), the input of
// every key that SDL's keyboard state holds down now; the others are left as they are. The
// desktop reads SDL 1.2's key codes; the web build reads the key codes of Emscripten's SDL,
// which numbers the keys otherwise, through a table of its own.
void markHeldKeys(unsigned char* inputs);

// The identifier that a key event's key code (its keysym.sym) drives, INPUT_NONE for a key
// that drives none.
int keyOfCode(int keyCode);

}

#endif
