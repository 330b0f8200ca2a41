#ifndef TAMO_MUSICMGR_H
#define TAMO_MUSICMGR_H

#include <Tamo/Export.h>

namespace Tamo {

/// Music pieces by the game's own identifiers, streamed from their files; one piece plays at
/// a time.
class TAMO_API MusicMgr {
public:
    virtual ~MusicMgr() = default;
    /// Opens an OGG, WAV or other SDL_mixer music file, read relative to the current
    /// directory; `isLoop` repeats it endlessly. False when it does not open (one line on
    /// standard error says why); `id` is registered even then. An `id` that is already
    /// registered keeps its music: a precondition report, and false.
    virtual bool loadMusic(int id, const char* file, bool isLoop) = 0;
    virtual void releaseMusic(int id) = 0;
    /// Stops the current piece and plays this one from its beginning, also when it was the
    /// one playing or paused.
    virtual void playMusic(int id) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    /// True from playMusic until it is stopped or paused, also after a piece played once has
    /// reached its end.
    virtual bool isMusicPlaying() = 0;
    /// 0 to 1, multiplied by the master volume; kept for the pieces played later.
    virtual void setMusicVolume(float volume) = 0;
};

}

#endif
