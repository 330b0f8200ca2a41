// The mixer's other formats (Ogg Vorbis, FLAC, MP3, AIFF, VOC, tracker modules, MIDI) in front
// of the real mixer: whatever a file holds, loading it as a sound effect and as music succeeds
// or fails without a crash, a leak of the library's or a hang. Debian's decoders are not
// built for coverage, so the fuzzer steers by the library's own checks; their own leaks are
// suppressed (decoders.supp). RIFF/WAVE files are the wave targets'.
#include "WaveLoad.h"

#include <cstdint>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

// Without an extension: the mixer's music loader takes ".wav" and the like for the format,
// and tells the others by what the file holds.
const std::string& audioFileName()
{
    static const std::string name = "/tmp/tamo-fuzz-audio-" + std::to_string(getpid());
    return name;
}

}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::openMixer();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (fuzz::isRiffWave(data, size)) {
        return 0;
    }
    const std::string& fileName = audioFileName();
    std::ofstream(fileName, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), size);
    fuzz::loadAsSoundAndMusic(fileName);
    unlink(fileName.c_str());
    return 0;
}
