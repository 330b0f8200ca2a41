#include <Tamo/System.h>

#include "Impl/SystemImpl.h"

namespace Tamo {

System* System::pSystem_ = nullptr;

System* System::getInstance()
{
    if (pSystem_ == nullptr) {
        pSystem_ = new SystemImpl();
    }
    return pSystem_;
}

// Whatever object it is called on, it ends the singleton, so a game may call it through
// getInstance() or through a pointer it kept.
void System::deleteInstance()
{
    delete pSystem_;
    pSystem_ = nullptr;
}

EnvironmentError::EnvironmentError(const char* message, const std::string& explanation,
                                   const std::string& platformError)
    : std::runtime_error(message), explanation_(explanation), platformError_(platformError)
{
}

// Defined here, so that the class's type information lives in the library and a game's
// handler catches what the library throws.
EnvironmentError::~EnvironmentError() = default;

const std::string& EnvironmentError::getExplanation() const noexcept { return explanation_; }

const std::string& EnvironmentError::getPlatformError() const noexcept { return platformError_; }

}
