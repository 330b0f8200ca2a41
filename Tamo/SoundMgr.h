#ifndef TAMO_SOUNDMGR_H
#define TAMO_SOUNDMGR_H

#include <Tamo/Export.h>

namespace Tamo {

// Sound effects by the game's own identifiers.
class TAMO_API SoundMgr {
public:
    virtual ~SoundMgr() = default;
    virtual bool loadSound(int id, const char* file) = 0;
    virtual void releaseSound(int id) = 0;
    virtual void playSound(int id, float volume) = 0;
};

}

#endif
