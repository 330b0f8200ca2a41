#ifndef TAMO_IMPL_AUDIOMGRIMPL_H
#define TAMO_IMPL_AUDIOMGRIMPL_H

#include <Tamo/AudioMgr.h>

#include <cstdint>
#include <memory>

namespace Tamo {

class MusicMgrImpl;
class SoundMgrImpl;

// Opens the mixer device (SDL's dummy driver, silent, where none opens), owns the sound-effect
// and music managers and keeps the master volume, which the player's settings carry from one
// run to the next as a percentage.
class AudioMgrImpl : public AudioMgr {
public:
    AudioMgrImpl();
    ~AudioMgrImpl() override;

    SoundMgr* getSoundMgr() override;
    MusicMgr* getMusicMgr() override;

    MusicMgrImpl& getMusicMgrImpl() { return *musicMgr_; }
    SoundMgrImpl& getSoundMgrImpl() { return *soundMgr_; }
    float getMasterVolume();
    // Stored as given; the playing music and voices follow at once, effects from their next
    // play.
    void setMasterVolume(float volume);

    // One frame of the game's clock, by which voices and music fades end.
    void passFrame(std::uint32_t milliseconds);

    // Writes the master volume into the settings document.
    void storeVolume();

private:
    float masterVolume_;
    // Declared after the volume and in this order: they are destroyed music first, and only
    // after the destructor has closed the device.
    std::unique_ptr<SoundMgrImpl> soundMgr_;
    std::unique_ptr<MusicMgrImpl> musicMgr_;
};

}

#endif
