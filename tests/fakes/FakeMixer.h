#ifndef TAMO_TESTS_FAKES_FAKEMIXER_H
#define TAMO_TESTS_FAKES_FAKEMIXER_H

#include <optional>
#include <set>
#include <string>

namespace fake {

// The mixer device, its chunks and its music. A chunk or music is named in the log by the
// file it was loaded from, e.g. "Mix_VolumeChunk("shot.wav", 51)", and "NULL" for none.
// Every file loads unless it is named below; what is loaded must be freed, or the leak
// checker reports it.
struct Mixer {
    int openResult = 0;
    // The device does not open unless the audio started on SDL's dummy driver.
    bool isDeviceMissing = false;
    // SDL_RWFromFile finds no such file.
    std::set<std::string> missingFiles;
    // The file opens but does not decode, as a chunk or as music.
    std::set<std::string> undecodableFiles;
    // What Mix_PlayChannelTimed returns on the first free channel: the channel, or -1 when
    // none is free. On a channel named, it plays there unless this is -1.
    int playChannelResult = 0;
    // The Mix_MusicType of every music loaded.
    int musicType = 0;
    // The bytes of samples that each chunk loaded holds (its alen), which give its length.
    unsigned chunkBytes = 0;
    // The device that opens, where it differs from what Mix_OpenAudio asks for, as SDL's
    // silent stand-in may: Mix_QuerySpec reports it.
    struct Device {
        int rate;
        int format;
        int channels;
    };
    std::optional<Device> openedDevice;
};

Mixer& mixer();

}

#endif
