#ifndef TAMO_IMPL_INPUT_KEPTPRESSES_H
#define TAMO_IMPL_INPUT_KEPTPRESSES_H

#include <bitset>
#include <cstddef>

namespace Tamo {

// The sampled state of `COUNT` inputs (mouse buttons, keys) built from every press, so that
// none is lost between two samples: an input pressed and let go meanwhile is down in the new
// frame and up in the one after; one let go and pressed again meanwhile is up in the new frame
// and down in the one after, held or not. Every other input is down exactly when it is held at
// the sample, as a plain sampling of the device would say.
template <std::size_t COUNT> class KeptPresses {
public:
    using Inputs = std::bitset<COUNT>;

    // A press since the last sample; its release needs no note, the held state says it.
    void press(std::size_t input) { pressed_.set(input); }

    // A new frame from the inputs held now; returns the inputs down in it.
    const Inputs& sample(const Inputs& held)
    {
        const Inputs stays = down_ & held & heldAtSample_ & ~pressed_;
        const Inputs comes = ~down_ & (held | pressed_ | owed_);
        owed_ = down_ & ~stays & (held | pressed_);
        heldAtSample_ = held;
        down_ = stays | comes;
        pressed_.reset();
        return down_;
    }

    // The inputs down in the last sampled frame.
    const Inputs& down() const { return down_; }

    // Forgets the presses the last frame left to the next one; an input still held comes all
    // the same.
    void dropOwed() { owed_.reset(); }

    // Forgets the presses since the last sample, which a replay's frames stand for.
    void forgetPresses() { pressed_.reset(); }

private:
    Inputs down_;
    Inputs pressed_;
    Inputs heldAtSample_;
    Inputs owed_;
};

}

#endif
