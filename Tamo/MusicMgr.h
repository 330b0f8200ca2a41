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

    /// As playMusic, fading in over `fadeMilliseconds` (0 for none) from `seconds` into the
    /// piece where the format can start there: Ogg Vorbis and MP3 by time, tracker modules
    /// (MOD, XM, IT, S3M) at that pattern of their order; WAV, FLAC and MIDI always start
    /// from their beginning. SDL_mixer 1.2 tells no position back, so none can be asked.
    virtual void playMusicFrom(int id, int fadeMilliseconds, double seconds) = 0;
    /// Fades the current piece out over `fadeMilliseconds`, then stops it; at once for 0. It
    /// counts as playing until the fade ends.
    virtual void fadeOutMusic(int fadeMilliseconds) = 0;
    /// Changes to the piece `id`: the current one fades out over `fadeOutMilliseconds`, then
    /// `id` fades in from its beginning over `fadeInMilliseconds`. The mixer plays one piece
    /// at a time, so the two never sound together. The fades end by the game's clock, 16 ms
    /// a frame, as voices do.
    virtual void changeMusic(int id, int fadeOutMilliseconds, int fadeInMilliseconds) = 0;
};

}

#endif
