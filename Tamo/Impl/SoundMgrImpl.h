#ifndef TAMO_IMPL_SOUNDMGRIMPL_H
#define TAMO_IMPL_SOUNDMGRIMPL_H

#include <Tamo/SoundMgr.h>

#include "Impl/Audio/Voices.h"
#include "Impl/Base/Registry.h"

#include <cstdint>

namespace Tamo {

class AudioMgrImpl;
class Sound;

class SoundMgrImpl : public SoundMgr {
public:
    using Sounds = Registry<Sound>;

    explicit SoundMgrImpl(AudioMgrImpl* audioMgr);
    /* Defined out of line, as Sound is incomplete here. */
    ~SoundMgrImpl() override;

    bool loadSound(int id, const char* file) override;
    void releaseSound(int id) override;
    void playSound(int id, float volume) override;
    Voice playVoice(int id, float volume, float pan, int loops) override;
    void stopVoice(Voice voice, int fadeMilliseconds) override;
    bool isVoicePlaying(Voice voice) override;
    void setVoiceVolume(Voice voice, float volume) override;
    void setVoicePan(Voice voice, float pan) override;
    void pauseAllSounds() override;
    void resumeAllSounds() override;
    void stopAllSounds() override;
    void setVoiceCount(int count) override;

    // The playing voices follow the master volume at once.
    void applyVolume();
    // One frame of the game's clock, by which voices end.
    void passFrame(std::uint32_t milliseconds);

private:
    // The entry of `id`, after the report when there is none.
    Sounds::iterator findRegistered(int id);

    AudioMgrImpl* audioMgr_;
    Sounds sounds_;
    Voices voices_;
};

}

#endif
