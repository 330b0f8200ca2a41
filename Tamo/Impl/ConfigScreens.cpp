#include "Impl/KeyConfigState.h"
#include "Impl/SystemImpl.h"

namespace Tamo {

bool SystemImpl::volumeConfig() { return false; }
bool SystemImpl::keyConfig() { return false; }

}
