#ifndef TAMO_SOUNDMGR_H
#define TAMO_SOUNDMGR_H

#include <Tamo/Export.h>

namespace Tamo {

/// Sound effects by the game's own identifiers, each loaded whole into memory.
class TAMO_API SoundMgr {
public:
    virtual ~SoundMgr() = default;
    /// Loads a WAV (or other SDL_mixer chunk) file, read relative to the current directory.
    /// False when it does not load (one line on standard error says why); `id` is registered
    /// even then, and playing it plays nothing. An `id` that is already registered keeps its
    /// sound: a precondition report, and false.
    virtual bool loadSound(int id, const char* file) = 0;
    virtual void releaseSound(int id) = 0;
    /// Plays the sound once on a free channel; nothing when none is free. `volume` is 0 to 1
    /// and is multiplied by the master volume.
    virtual void playSound(int id, float volume) = 0;
};

}

#endif
