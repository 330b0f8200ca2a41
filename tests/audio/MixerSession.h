#ifndef TAMO_TESTS_AUDIO_MIXERSESSION_H
#define TAMO_TESTS_AUDIO_MIXERSESSION_H

#include "Impl/AudioMgrImpl.h"

#include "audio/DiskOutput.h"

#include <memory>
#include <string>

namespace audio {

// SDL's audio subsystem and the library's audio manager on the real mixer, playing into a
// disk file; the player's stored volume is cleared first, so the master volume is 0.8.
class MixerSession {
public:
    explicit MixerSession(const std::string& fileName);
    ~MixerSession();

    // Shuts the manager down, as the System does, which also writes out the last output.
    void close();

    Tamo::AudioMgrImpl& audio() { return *audio_; }
    const DiskOutput& output() const { return output_; }

private:
    DiskOutput output_;
    std::unique_ptr<Tamo::AudioMgrImpl> audio_;
};

}

#endif
