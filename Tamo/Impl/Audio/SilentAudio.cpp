#include "Impl/Audio/SilentAudio.h"

#include "Impl/Base/Environment.h"
#include "Impl/Base/RunReport.h"

#include <SDL.h>
#include <cstdlib>
#include <optional>

namespace Tamo {

namespace {

const char AUDIO_DRIVER[] = "SDL_AUDIODRIVER";

// SDL reads the driver's name from the environment only as the audio starts; the user's
// choice is put back then, for another start and for any program that the game runs.
bool startDummyDriver()
{
    const char* chosen = std::getenv(AUDIO_DRIVER);
    const std::optional<std::string> userChoice = chosen != nullptr ? std::optional<std::string>(chosen) : std::nullopt;
    setEnvironmentVariable(AUDIO_DRIVER, "dummy");
    const bool isStarted = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    setEnvironmentVariable(AUDIO_DRIVER, userChoice ? userChoice->c_str() : nullptr);
    return isStarted;
}

}

bool isAudioDeviceRequired()
{
    const char* required = std::getenv("TAMO_REQUIRE_AUDIO");
    return required != nullptr && std::string(required) == "1";
}

bool startSilentAudio(const std::string& deviceError)
{
    reportRunProblem("the audio device cannot be opened (" + deviceError
                     + "); the game plays without sound (TAMO_REQUIRE_AUDIO=1 stops it instead)");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return startDummyDriver();
}

}
