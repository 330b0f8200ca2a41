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

}
