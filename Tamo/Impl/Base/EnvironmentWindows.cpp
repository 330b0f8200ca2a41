#include "Impl/Base/Environment.h"

#include <cstdlib>

namespace Tamo {

// The C runtime's _putenv_s, whose table SDL's getenv reads in the same msvcrt.dll, also sets
// the process's own environment for the programs that the game starts; an empty value
// removes the variable, as Windows has no empty ones.
void setEnvironmentVariable(const char* name, const char* value) { _putenv_s(name, value != nullptr ? value : ""); }

void setEnvironmentDefault(const char* name, const char* value)
{
    if (std::getenv(name) == nullptr) {
        _putenv_s(name, value);
    }
}

}
