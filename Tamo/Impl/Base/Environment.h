#ifndef TAMO_IMPL_BASE_ENVIRONMENT_H
#define TAMO_IMPL_BASE_ENVIRONMENT_H

namespace Tamo {

// The process's environment, where SDL reads its settings as each of its parts starts.

// Sets `name` to `value`, or removes it when `value` is null.
void setEnvironmentVariable(const char* name, const char* value);

// Sets `name` to `value` unless the user has set it.
void setEnvironmentDefault(const char* name, const char* value);

}

#endif
