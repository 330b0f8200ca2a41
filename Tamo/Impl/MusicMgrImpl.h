#ifndef TAMO_IMPL_MUSICMGRIMPL_H
#define TAMO_IMPL_MUSICMGRIMPL_H

#include <Tamo/MusicMgr.h>

#include "Impl/Base/Registry.h"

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

    // Sends the music volume again, scaled by the master volume as it is now.
    void applyVolume();
    // During a replay: isMusicPlaying gives the recorded answer of the frame's start until
    // the game commands the music in that frame.
    void answerPlayingFromRecording(bool isPlaying);

private:
    AudioMgrImpl* audioMgr_;
    Musics musics_;
    // The piece last started by playMusic, owned by its entry in musics_; null when none.
    Music* currentMusic_;
    float musicVolume_;
    // The recorded answer, while it holds.
    std::optional<bool> recordedAnswer_;
};

}

#endif
