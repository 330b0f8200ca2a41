// WebAssembly's one linear memory holds, from low to high addresses, the static data (from
// __global_base up to __heap_base, where the linker also puts the stack) and then the heap,
// which malloc alone hands out.
#include "Impl/Base/Storage.h"

#include <cstdint>

extern "C" {
extern unsigned char __global_base;
extern unsigned char __heap_base;
}

namespace Tamo {

bool isInStackOrStaticStorage(const void* address)
{
    const auto value = reinterpret_cast<std::uintptr_t>(address);
    return value >= reinterpret_cast<std::uintptr_t>(&__global_base)
        && value < reinterpret_cast<std::uintptr_t>(&__heap_base);
}

}
