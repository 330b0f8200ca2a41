/*
 * Changes the environment through setenv and unsetenv; setenv's last argument decides whether an
 * existing value is replaced.
 */
#include "Impl/Base/Environment.h"

#include <cstdlib>

namespace Tamo {

void setEnvironmentVariable(const char* name, const char* value)
{
    if (value != nullptr) {
        setenv(name, value, 1);
    } else {
        unsetenv(name);
    }
}

void setEnvironmentDefault(const char* name, const char* value) { setenv(name, value, 0); }

}
