#ifndef TAMO_IMPL_SOUNDMGRIMPL_H
#define TAMO_IMPL_SOUNDMGRIMPL_H

#include <Tamo/SoundMgr.h>

#include <map>
#include <memory>

namespace Tamo {

class AudioMgrImpl;
class Sound;

class SoundMgrImpl : public SoundMgr {
public:
    // An entry holds an empty pointer when its file failed to load.
    using Sounds = std::map<int, std::shared_ptr<Sound>>;

    explicit SoundMgrImpl(AudioMgrImpl* audioMgr);
    ~SoundMgrImpl() override;

    bool loadSound(int id, const char* file) override;
    void releaseSound(int id) override;
    void playSound(int id, float volume) override;

private:
    AudioMgrImpl* audioMgr_;
    Sounds sounds_;
};

}

#endif
