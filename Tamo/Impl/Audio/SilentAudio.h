#ifndef TAMO_IMPL_AUDIO_SILENTAUDIO_H
#define TAMO_IMPL_AUDIO_SILENTAUDIO_H

#include <string>

// Without a sound device (no ALSA or PulseAudio device, a container, a remote session) a game
// plays on in silence, as SFML's and raylib's do: SDL's dummy audio driver stands in for the
// device, so that every audio call answers as it would with one. TAMO_REQUIRE_AUDIO=1 keeps
// the failure instead, for a game that would rather stop.
namespace Tamo {

bool isAudioDeviceRequired();

// Says in one "Tamo:" line that the device failed with `deviceError`, SDL's or the mixer's
// words, and starts SDL's audio again on the dummy driver; false when even that fails.
bool startSilentAudio(const std::string& deviceError);

}

#endif
