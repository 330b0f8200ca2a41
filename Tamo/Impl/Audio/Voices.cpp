/*
 * Plays sounds on reserved mixer channels and gives the game handles to them. Slot i stands for
 * channel i, and a handle pairs the channel with the slot's generation, so it goes stale once the
 * slot is reused. Whether a voice still plays is reckoned from a clock that passFrame advances,
 * not asked of the mixer. The channels are laid out by the first play or by an earlier setCount.
 */
#include "Impl/Audio/Voices.h"

#include "Impl/Audio/ChunkPlayback.h"
#include "Impl/Audio/Sound.h"
#include "Impl/Base/ClampToUnit.h"

#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>

namespace Tamo {

namespace {

// playSound's channels, as many as the mixer opens with.
constexpr int EFFECT_CHANNELS = MIX_CHANNELS;

constexpr std::uint64_t CHANNEL_BITS = 32;

Voice voiceOf(int channel, std::uint32_t generation)
{
    // Channel 2 at generation 5 gives 5 * 2^32 + 3 = 21474836483. The channel is stored plus one,
    // so a low half of 0 reads back as channel -1, which find turns away.
    return static_cast<Voice>(std::uint64_t{generation} << CHANNEL_BITS | static_cast<std::uint32_t>(channel + 1));
}

int channelOfVoice(Voice voice) { return static_cast<int>(static_cast<std::uint32_t>(voice)) - 1; }

std::uint32_t generationOfVoice(Voice voice)
{
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(voice) >> CHANNEL_BITS);
}

}

// The mixer keeps its reservation through a close and the next open, which would leave the
// next session's playSound no channel at all.
Voices::~Voices()
{
    // Only a reservation made here is undone.
    if (isLaidOut_) {
        Mix_ReserveChannels(0);
    }
}

Voice Voices::play(Sound& sound, float volume, float pan, int loops, float master)
{
    const int played = mixerLoops(loops);
    layOut();
    const auto free = std::find_if(slots_.begin(), slots_.end(), [this](const Slot& slot) { return !isPlaying(slot); });
    if (free == slots_.end()) {
        return Voice::NONE;
    }
    Slot& slot = *free;
    const int channel = channelOf(slot);
    // Halted first, the channel drops the last voice's level, which the new one then replaces
    // before a sample of it is mixed.
    Mix_HaltChannel(channel);
    // The new generation makes handles to the slot's last voice stale; a count that wraps to 0
    // goes on from 1.
    ++slot.generation;
    // The mixer counts repeats after the first playing, so a 500 ms sound with 2 loops ends 1500
    // ms from now. An endless voice's end time is not consulted until a fade sets it.
    slot = {slot.generation == 0 ? 1 : slot.generation,
            &sound,
            volume,
            pan,
            played < 0,
            false,
            clock_ + sound.getMilliseconds() * (played < 0 ? 1.0 : played + 1.0)};
    sendLevel(slot, master);
    if (!sound.playVoice(channel, played)) {
        // Clearing the sound frees the slot at once for the next play.
        slot.sound = nullptr;
        return Voice::NONE;
    }
    return voiceOf(channel, slot.generation);
}

void Voices::stop(Voice voice, int fadeMilliseconds)
{
    Slot* slot = find(voice);
    if (slot == nullptr) {
        return;
    }
    if (fadeMilliseconds <= 0) {
        halt(*slot);
        return;
    }
    fadeOutChannel(channelOf(*slot), fadeMilliseconds);
    const double fadeEnd = clock_ + fadeMilliseconds;
    // A fade never prolongs a voice: at clock 1000, a 500 ms fade of a voice ending at 1200 leaves
    // 1200. An endless voice gets 1500, and must lose its endless mark only after this choice.
    slot->endsAt = slot->isForever ? fadeEnd : std::min(slot->endsAt, fadeEnd);
    slot->isForever = false;
    slot->isFading = true;
}

bool Voices::isPlaying(Voice voice) const { return find(voice) != nullptr; }

void Voices::setVolume(Voice voice, float volume, float master)
{
    if (Slot* slot = find(voice)) {
        slot->volume = volume;
        sendLevel(*slot, master);
    }
}

void Voices::setPan(Voice voice, float pan, float master)
{
    if (Slot* slot = find(voice)) {
        slot->pan = pan;
        sendLevel(*slot, master);
    }
}

void Voices::applyMaster(float master)
{
    for (const Slot& slot : slots_) {
        if (isPlaying(slot)) {
            sendLevel(slot, master);
        }
    }
}

void Voices::pauseAll()
{
    // -1 means every channel, so playSound's effects pause too; the flag holds the clock still, so
    // that no voice's time runs out meanwhile.
    Mix_Pause(-1);
    isPaused_ = true;
}

void Voices::resumeAll()
{
    Mix_Resume(-1);
    isPaused_ = false;
}

void Voices::stopAll()
{
    Mix_HaltChannel(-1);
    for (Slot& slot : slots_) {
        slot.sound = nullptr;
    }
}

void Voices::setCount(int count)
{
    if (isLaidOut_) {
        // Slots about to be dropped are halted while they still exist, since halt finds the
        // channel from the slot's place in the vector.
        for (std::size_t i = static_cast<std::size_t>(count); i < slots_.size(); ++i) {
            halt(slots_[i]);
        }
    }
    isLaidOut_ = true;
    slots_.resize(static_cast<std::size_t>(count));
    allocateChannels(count + EFFECT_CHANNELS);
    // With a count of 16, voices hold channels 0 to 15 and effects those from 16 up; the
    // reservation keeps a play on the first free channel off the voices'.
    Mix_ReserveChannels(count);
}

void Voices::stopSound(const Sound* sound)
{
    for (Slot& slot : slots_) {
        if (slot.sound == sound) {
            halt(slot);
        }
    }
}

// A fade ends with the voice halted, also where the mixer cannot fade, and where the game's
// clock runs ahead of the mixer's (in a run without pacing).
void Voices::passFrame(std::uint32_t milliseconds)
{
    if (isPaused_) {
        return;
    }
    clock_ += milliseconds;
    for (Slot& slot : slots_) {
        // A voice that simply runs out is not halted here: its slot counts as free once its end
        // has passed.
        if (slot.sound != nullptr && slot.isFading && clock_ >= slot.endsAt) {
            halt(slot);
        }
    }
}

bool Voices::isPlaying(const Slot& slot) const
{
    return slot.sound != nullptr && (slot.isForever || clock_ < slot.endsAt);
}

Voices::Slot* Voices::find(Voice voice) { return const_cast<Slot*>(static_cast<const Voices*>(this)->find(voice)); }

const Voices::Slot* Voices::find(Voice voice) const
{
    const int channel = channelOfVoice(voice);
    if (channel < 0 || static_cast<std::size_t>(channel) >= slots_.size()) {
        return nullptr;
    }
    const Slot& slot = slots_[static_cast<std::size_t>(channel)];
    // A handle finds its slot only while the generation matches and the voice plays, so callers
    // treat ended and replaced voices alike.
    return slot.generation == generationOfVoice(voice) && isPlaying(slot) ? &slot : nullptr;
}

// The slot must be an element of the vector itself; a copy would give a meaningless channel.
int Voices::channelOf(const Slot& slot) const { return static_cast<int>(&slot - slots_.data()); }

// Equal power: the sides follow a quarter circle, so the voice keeps its loudness as it moves.
void Voices::sendLevel(const Slot& slot, float master) const
{
    constexpr double QUARTER_TURN = 1.5707963267948966;
    // Pan -1 gives angle 0, all left; pan 0 gives an eighth of a turn, about 0.707 on each side,
    // whose squares add up to 1.
    const double angle = (clampToUnit((slot.pan + 1) / 2)) * QUARTER_TURN;
    const double level = clampToUnit(slot.volume * master);
    setVoiceLevel(channelOf(slot), static_cast<float>(level * std::cos(angle)),
                  static_cast<float>(level * std::sin(angle)));
}

void Voices::halt(Slot& slot)
{
    Mix_HaltChannel(channelOf(slot));
    slot.sound = nullptr;
}

void Voices::layOut()
{
    if (!isLaidOut_) {
        setCount(DEFAULT_COUNT);
    }
}

}
