#ifndef TAMO_SOUNDMGR_H
#define TAMO_SOUNDMGR_H

#include <Tamo/Export.h>

#include <cstdint>

namespace Tamo {

/// One playing of a sound, as playVoice returns it. It stays valid until that playing ends,
/// and is never given to a later playing: a voice that has ended is ignored by every
/// operation, never taken for another. NONE is no voice.
enum class Voice : std::uint64_t { NONE = 0 };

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

    /// Plays the sound as a voice that the game can stop, pan and fade: at `volume` (0 to 1,
    /// multiplied by the master volume, which reaches the voice while it plays), `pan` (-1
    /// left to 1 right, equal power: centred, each side carries 71 %) and `loops` more times
    /// after the first (0 once, -1 for ever). A voice's level is its own: playSound sets the
    /// level of the sound's plays and never a voice's, and a voice never changes it. Voices
    /// have channels of their own, beside those of playSound; when every one is busy, or
    /// the sound did not load, nothing plays and the answer is Voice::NONE.
    /// Voices end by the game's clock, 16 ms a frame, so that a replay ends them at the same
    /// frames: a voice plays for the sound's length times its plays.
    virtual Voice playVoice(int id, float volume, float pan, int loops) = 0;
    /// At once when `fadeMilliseconds` is 0, otherwise after falling to silence over that time.
    virtual void stopVoice(Voice voice, int fadeMilliseconds) = 0;
    /// True from playVoice until the voice ends, also while it is paused.
    virtual bool isVoicePlaying(Voice voice) = 0;
    virtual void setVoiceVolume(Voice voice, float volume) = 0;
    virtual void setVoicePan(Voice voice, float pan) = 0;
    /// Every sound, played by playSound or as a voice; voices keep their time while paused.
    virtual void pauseAllSounds() = 0;
    virtual void resumeAllSounds() = 0;
    virtual void stopAllSounds() = 0;
    /// How many voices can sound at once, 8 until it is set; the voices beyond a smaller
    /// count stop. Meant for the start of a game: playSound's channels are laid out after
    /// the voices', and one of its effects playing then may be cut short.
    virtual void setVoiceCount(int count) = 0;
};

}

#endif
