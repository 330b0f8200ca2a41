/*
 * Looks for an address first within the stack bounds that pthread reports for the calling thread,
 * then in the writable segments of the loaded objects, which dl_iterate_phdr walks. A failed stack
 * query counts as not on the stack, and the segments are still searched.
 */
#include "Impl/Base/Storage.h"

#include <cstddef>
#include <cstdint>
#include <link.h>
#include <pthread.h>

namespace Tamo {

namespace {

bool isWithin(std::uintptr_t address, std::uintptr_t start, std::uintptr_t size)
{
    // The subtraction cannot wrap after the first test, whereas start + size could overflow near
    // the top of the address space.
    return address >= start && address - start < size;
}

bool isOnThisThreadsStack(std::uintptr_t address)
{
    pthread_attr_t attributes;
    if (pthread_getattr_np(pthread_self(), &attributes) != 0) {
        return false;
    }
    void* stack = nullptr;
    std::size_t size = 0;
    const bool isKnown = pthread_attr_getstack(&attributes, &stack, &size) == 0;
    // The attributes are released whether or not the stack bounds could be read.
    pthread_attr_destroy(&attributes);
    return isKnown && isWithin(address, reinterpret_cast<std::uintptr_t>(stack), size);
}

// Called for each loaded object; ends the walk (a non-zero answer) at the segment that
// holds the address.
int findWritableSegment(dl_phdr_info* object, std::size_t, void* data)
{
    const auto address = *static_cast<const std::uintptr_t*>(data);
    for (ElfW(Half) i = 0; i < object->dlpi_phnum; ++i) {
        const ElfW(Phdr)& segment = object->dlpi_phdr[i];
        // p_vaddr is relative to the object's load address, hence the sum; p_memsz, unlike
        // p_filesz, also covers bss.
        if (segment.p_type == PT_LOAD && (segment.p_flags & PF_W) != 0
            && isWithin(address, object->dlpi_addr + segment.p_vaddr, segment.p_memsz)) {
            return 1;
        }
    }
    return 0;
}

bool isInStaticStorage(std::uintptr_t address) { return dl_iterate_phdr(findWritableSegment, &address) != 0; }

}

bool isInStackOrStaticStorage(const void* address)
{
    const auto value = reinterpret_cast<std::uintptr_t>(address);
    return isOnThisThreadsStack(value) || isInStaticStorage(value);
}

}
