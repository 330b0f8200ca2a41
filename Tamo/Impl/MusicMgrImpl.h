#ifndef TAMO_IMPL_MUSICMGRIMPL_H
#define TAMO_IMPL_MUSICMGRIMPL_H

#include <Tamo/MusicMgr.h>

#include "Impl/Base/Registry.h"

#include <cstdint>
#include <optional>

namespace Tamo {

class AudioMgrImpl;
class Music;

class MusicMgrImpl : public MusicMgr {
public:
    using Musics = Registry<Music>;

    explicit MusicMgrImpl(AudioMgrImpl* audioMgr);
    ~MusicMgrImpl() override;

    bool loadMusic(int id, const char* file, bool isLoop) override;
    void releaseMusic(int id) override;
    void playMusic(int id) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() override;
    void setMusicVolume(float volume) override;
    void playMusicFrom(int id, int fadeMilliseconds, double seconds) override;
    void fadeOutMusic(int fadeMilliseconds) override;
    void changeMusic(int id, int fadeOutMilliseconds, int fadeInMilliseconds) override;

    // Sends the music volume again, scaled by the master volume as it is now.
    void applyVolume();
    // During a replay: isMusicPlaying gives the recorded answer of the frame's start until
    // the game commands the music in that frame.
    void answerPlayingFromRecording(bool isPlaying);
    // One frame of the game's clock, by which fades end; it stands while the music is paused.
    void passFrame(std::uint32_t milliseconds);

private:
    // The piece that a change fades in once the current one has faded out.
    struct Change {
        int id;
        int fadeMilliseconds;
    };

    // The entry of `id`, after the report when there is none.
    Musics::iterator findRegistered(int id);
    void startMusic(Music* music, int fadeMilliseconds, double seconds);
    void forgetFade();

    AudioMgrImpl* audioMgr_;
    Musics musics_;
    // The piece last started by playMusic, owned by its entry in musics_; null when none.
    Music* currentMusic_;
    float musicVolume_;
    // The recorded answer, while it holds.
    std::optional<bool> recordedAnswer_;
    double clock_;
    // When the fade-out of the current piece ends, on the game's clock, while one runs.
    std::optional<double> fadeEnd_;
    std::optional<Change> change_;
};

}

#endif
