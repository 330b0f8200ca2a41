#ifndef TAMO_AUDIOMGR_H
#define TAMO_AUDIOMGR_H

#include <Tamo/Export.h>

namespace Tamo {

class MusicMgr;
class SoundMgr;

/// The mixer device, opened by System::initialize; without a sound device, SDL's dummy audio
/// driver, which answers every call as a device would but plays nothing. The player sets the
/// master volume on the F2 screen; every sound and music volume is multiplied by it.
class TAMO_API AudioMgr {
public:
    virtual ~AudioMgr() = default;
    virtual SoundMgr* getSoundMgr() = 0;
    virtual MusicMgr* getMusicMgr() = 0;
};

}

#endif
