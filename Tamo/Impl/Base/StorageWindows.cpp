#include "Impl/Base/Storage.h"

#include <windows.h>

#include <cstdint>

namespace Tamo {

namespace {

bool isOnThisThreadsStack(std::uintptr_t address)
{
    ULONG_PTR low = 0;
    ULONG_PTR high = 0;
    GetCurrentThreadStackLimits(&low, &high);
    return address >= low && address < high;
}

// The writable sections of a loaded module (its .data and .bss) are pages mapped from the
// module's image and writable, or copied on their first write.
bool isInStaticStorage(const void* address)
{
    MEMORY_BASIC_INFORMATION region{};
    if (VirtualQuery(address, &region, sizeof region) != sizeof region) {
        return false;
    }
    constexpr DWORD WRITABLE = PAGE_READWRITE | PAGE_WRITECOPY | PAGE_EXECUTE_READWRITE | PAGE_EXECUTE_WRITECOPY;
    return region.State == MEM_COMMIT && region.Type == MEM_IMAGE && (region.Protect & WRITABLE) != 0;
}

}

bool isInStackOrStaticStorage(const void* address)
{
    return isOnThisThreadsStack(reinterpret_cast<std::uintptr_t>(address)) || isInStaticStorage(address);
}

}
