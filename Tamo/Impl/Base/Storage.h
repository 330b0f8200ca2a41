#ifndef TAMO_IMPL_BASE_STORAGE_H
#define TAMO_IMPL_BASE_STORAGE_H

namespace Tamo {

// Whether `address` lies on the calling thread's stack or in the writable segments of a
// loaded object (its static data and bss): storage that no `delete` may free. An object
// made with `new` lies in neither.
bool isInStackOrStaticStorage(const void* address);

}

#endif
