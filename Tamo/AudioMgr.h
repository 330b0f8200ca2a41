#ifndef TAMO_AUDIOMGR_H
#define TAMO_AUDIOMGR_H

#include <Tamo/Export.h>

namespace Tamo {

class MusicMgr;
class SoundMgr;

class TAMO_API AudioMgr {
public:
    virtual ~AudioMgr() = default;
    virtual SoundMgr* getSoundMgr() = 0;
    virtual MusicMgr* getMusicMgr() = 0;
};

}

#endif
