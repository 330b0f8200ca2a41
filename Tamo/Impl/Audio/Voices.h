#ifndef TAMO_IMPL_AUDIO_VOICES_H
#define TAMO_IMPL_AUDIO_VOICES_H

#include <Tamo/SoundMgr.h>

#include <cstdint>
#include <vector>

namespace Tamo {

class Sound;

// The voices: the mixer's first channels, reserved for them, so that playSound's plays on the
// channels after them never take one. Each channel counts its voices; a handle holds the
// channel and that count, so a voice that has ended is never taken for the next.
// Whether a voice plays is kept by the game's clock, which advances with the frames, never by
// the mixer's thread: the answer is the same in a replay, paced or not.
class Voices {
public:
    static constexpr int DEFAULT_COUNT = 8;

    Voices() = default;
    ~Voices();
    Voices(const Voices&) = delete;
    Voices& operator=(const Voices&) = delete;

    // The level of each voice is its volume × `master`, kept for those played later.
    Voice play(Sound& sound, float volume, float pan, int loops, float master);
    void stop(Voice voice, int fadeMilliseconds);
    bool isPlaying(Voice voice) const;
    void setVolume(Voice voice, float volume, float master);
    void setPan(Voice voice, float pan, float master);
    // Sends every playing voice's level again, under the new master volume.
    void applyMaster(float master);
    void pauseAll();
    void resumeAll();
    void stopAll();
    void setCount(int count);
    // Stops the voices of a sound that is about to go.
    void stopSound(const Sound* sound);
    // The game's clock, moved on by one frame of `milliseconds`; voices keep their time while
    // they are paused.
    void passFrame(std::uint32_t milliseconds);

private:
    struct Slot {
        std::uint32_t generation = 0;
        const Sound* sound = nullptr;
        float volume = 0;
        float pan = 0;
        bool isForever = false;
        bool isFading = false;
        // On the game's clock.
        double endsAt = 0;
    };

    bool isPlaying(const Slot& slot) const;
    // The slot of a voice that still plays; null for NONE or one that has ended.
    Slot* find(Voice voice);
    const Slot* find(Voice voice) const;
    int channelOf(const Slot& slot) const;
    void sendLevel(const Slot& slot, float master) const;
    void halt(Slot& slot);
    // The mixer's channels are laid out at the first voice, so a game that plays none keeps
    // the channels it had.
    void layOut();

    std::vector<Slot> slots_;
    bool isLaidOut_ = false;
    bool isPaused_ = false;
    double clock_ = 0;
};

}

#endif
