#ifndef TAMO_MUSICMGR_H
#define TAMO_MUSICMGR_H

#include <Tamo/Export.h>

namespace Tamo {

// Music pieces by the game's own identifiers; one piece plays at a time.
class TAMO_API MusicMgr {
public:
    virtual ~MusicMgr() = default;
    virtual bool loadMusic(int id, const char* file, bool isLoop) = 0;
    virtual void releaseMusic(int id) = 0;
    virtual void playMusic(int id) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual bool isMusicPlaying() = 0;
    virtual void setMusicVolume(float volume) = 0;
};

}

#endif
