// The WAVE check in front of the real mixer: whatever a RIFF/WAVE file holds, loading it as a
// sound effect or as music succeeds or fails without a crash, a leak or a hang. Other formats
// go to the mixer's own decoders unchecked and are left out.
#include "Impl/Audio/Music.h"
#include "Impl/Audio/Sound.h"

#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

const std::string& fileName()
{
    static const std::string name = "/tmp/tamo-fuzz-wave-" + std::to_string(getpid()) + ".wav";
    return name;
}

bool isRiffWave(const std::uint8_t* data, std::size_t size)
{
    return size >= 12 && std::memcmp(data, "RIFF", 4) == 0 && std::memcmp(data + 8, "WAVE", 4) == 0;
}

// libFuzzer ends with exit(), whose library destructors unload the SDL 2 functions that
// sdl12-compat calls from the audio thread; a device still open would go on mixing into them.
void closeMixer()
{
    Mix_CloseAudio();
    SDL_Quit();
}

}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("TAMO_QUIET", "1", 1);
    if (SDL_Init(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 1024) != 0) {
        std::fprintf(stderr, "no mixer: %s\n", SDL_GetError());
        std::abort();
    }
    std::atexit(closeMixer);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (!isRiffWave(data, size)) {
        return 0;
    }
    std::ofstream(fileName(), std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), size);
    Tamo::Sound sound;
    sound.load(fileName().c_str());
    Tamo::Music music;
    music.load(fileName().c_str(), false);
    return 0;
}
