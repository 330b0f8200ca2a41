// The WAVE check in front of the real mixer: whatever a RIFF/WAVE file holds, loading it as a
// sound effect or as music succeeds or fails without a crash, a leak or a hang. Other formats
// are the audio-files target's.
#include "WaveLoad.h"

#include <cstdint>
#include <fstream>
#include <unistd.h>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::openMixer();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (!fuzz::isRiffWave(data, size)) {
        return 0;
    }
    const std::string& fileName = fuzz::scratchFileName();
    std::ofstream(fileName, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), size);
    fuzz::loadAsSoundAndMusic(fileName);
    unlink(fileName.c_str());
    return 0;
}
