/*
 * Runs a file through the game's own sound and music loaders on a real mixer with a silent driver.
 * The mixer has to be open before the first load, and it stays open until the process exits.
 */
#include "WaveLoad.h"

#include "Impl/Audio/Music.h"
#include "Impl/Audio/Sound.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace fuzz {

void openMixer()
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("TAMO_QUIET", "1", 1);
    if (SDL_Init(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 1024) != 0) {
        std::fprintf(stderr, "no mixer: %s\n", SDL_GetError());
        std::abort();
    }
    // sdl12-compat unloads SDL2 as the process ends, under the mixer's audio thread if that
    // still runs: closed first, it stops.
    std::atexit([] {
        Mix_CloseAudio();
        SDL_Quit();
    });
}

const std::string& scratchFileName()
{
    static const std::string name = "/tmp/tamo-fuzz-wave-" + std::to_string(getpid()) + ".wav";
    return name;
}

bool isRiffWave(const std::uint8_t* data, std::size_t size)
{
    // Bytes 4 to 7 hold the RIFF size and are not compared. The length is tested first so that
    // neither memcmp reads past the input.
    return size >= 12 && std::memcmp(data, "RIFF", 4) == 0 && std::memcmp(data + 8, "WAVE", 4) == 0;
}

void loadAsSoundAndMusic(const std::string& fileName)
{
    Tamo::Sound sound;
    sound.load(fileName.c_str());
    Tamo::Music music;
    music.load(fileName.c_str(), false);
}

}
