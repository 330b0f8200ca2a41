#include "rig/Environment.h"

#include <cstdlib>

namespace rig {

EnvironmentVariable::EnvironmentVariable(std::string name, const std::string& value) : name_(std::move(name))
{
    setenv(name_.c_str(), value.c_str(), 1);
}

EnvironmentVariable::~EnvironmentVariable() { unsetenv(name_.c_str()); }

}
