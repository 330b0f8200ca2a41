/*
 * Declares the sound manager as a registry of sounds plus a pointer to the audio manager; the
 * class names are only forward-declared.
 */
#ifndef TAMO_IMPL_SOUNDMGRIMPL_H
#define TAMO_IMPL_SOUNDMGRIMPL_H

#include <Tamo/SoundMgr.h>

#include "Impl/Base/Registry.h"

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

private:
    AudioMgrImpl* audioMgr_;
    Sounds sounds_;
};

}

#endif
