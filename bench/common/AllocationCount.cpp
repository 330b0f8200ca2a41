/*
 * Replaces the global operator new and delete with malloc and free, adding one to a shared atomic
 * counter per request.
 */
#include "common/AllocationCount.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<long> count{0};

}

long bench::allocationCount() { return count; }

void bench::countAllocation() { ++count; }

void* operator new(std::size_t size)
{
    ++count;
    // malloc(0) may return null, which would be taken for a failure here, so one byte is
    // requested.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

// Forwarding counts an array once.
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
