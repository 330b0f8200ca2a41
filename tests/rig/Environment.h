#ifndef TAMO_TESTS_RIG_ENVIRONMENT_H
#define TAMO_TESTS_RIG_ENVIRONMENT_H

#include <string>

namespace rig {

// Sets an environment variable while it lives; the variable is unset afterwards.
class EnvironmentVariable {
public:
    EnvironmentVariable(std::string name, const std::string& value);
    ~EnvironmentVariable();
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

private:
    std::string name_;
};

}

#endif
