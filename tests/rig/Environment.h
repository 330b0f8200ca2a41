#ifndef TAMO_TESTS_RIG_ENVIRONMENT_H
#define TAMO_TESTS_RIG_ENVIRONMENT_H

#include <optional>
#include <string>

namespace rig {

// Sets an environment variable while it lives, such as TAMO_QUIET=1 around a load whose
// line is not what a test looks at, or unsets it for no value, and then restores the previous
// value or its absence.
class ScopedVariable {
public:
    ScopedVariable(const std::string& name, const std::optional<std::string>& value);
    ~ScopedVariable();
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    std::string name_;
    std::optional<std::string> previous_;
};

}

#endif
