#ifndef TAMO_TESTS_RIG_KEEPLIBRARIESLOADED_H
#define TAMO_TESTS_RIG_KEEPLIBRARIESLOADED_H

namespace rig {

// dlclose for real; in test executables every other dlclose keeps the library loaded.
int unloadLibrary(void* handle);

}

#endif
