#ifndef TAMO_IMPL_AUDIOMGRIMPL_H
#define TAMO_IMPL_AUDIOMGRIMPL_H

#include <Tamo/AudioMgr.h>

namespace Tamo {

class AudioMgrImpl : public AudioMgr {
public:
    AudioMgrImpl();
    ~AudioMgrImpl() override;

    SoundMgr* getSoundMgr() override;
    MusicMgr* getMusicMgr() override;

    float getMasterVolume();
    void setMasterVolume(float volume);

private:
    float masterVolume_;
};

}

#endif
