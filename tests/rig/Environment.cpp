/*
 * Keeps "was unset" apart from "was empty" by leaving previous_ without a value.
 */
#include "rig/Environment.h"

#include <cstdlib>

namespace rig {

ScopedVariable::ScopedVariable(const std::string& name, const std::optional<std::string>& value) : name_(name)
{
    // Copied before the change below, which may invalidate the pointer from getenv.
    if (const char* previous = std::getenv(name.c_str())) {
        previous_ = previous;
    }
    if (value) {
        setenv(name.c_str(), value->c_str(), 1);
    } else {
        unsetenv(name.c_str());
    }
}

ScopedVariable::~ScopedVariable()
{
    if (previous_) {
        setenv(name_.c_str(), previous_->c_str(), 1);
    } else {
        unsetenv(name_.c_str());
    }
}

}
