#ifndef TAMO_IMPL_KEYCONFIGSTATE_H
#define TAMO_IMPL_KEYCONFIGSTATE_H

namespace Tamo {

struct KeyConfigState {
};

}

#endif
