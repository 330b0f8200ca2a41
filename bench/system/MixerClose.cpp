// Where the mixer's close spends its time: the device opened as the library opens it, the
// periods between two mixing calls noted, and Mix_CloseAudio timed, ROUNDS times for each way of
// preparing the close. SDL 2's mixing thread, told to stop, first ends the device wait it is in,
// then sleeps two periods of the device SDL 2 opened for sdl12-compat (whose period need not be
// the mixer's) for the device to drain, whatever was paused or halted before; only then can
// the close return.
// Usage: mixer_close, with SDL_AUDIODRIVER naming the driver.
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

constexpr int ROUNDS = 10;
constexpr int PLAYING_MS = 200;

double milliseconds()
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// Written by the mixing thread while the device plays; read after the close has joined it.
std::vector<double> mixTimes;

void noteMix(void*, Uint8*, int) { mixTimes.push_back(milliseconds()); }

// What a library could do before the close, tried for whether the close then returns sooner.
struct Preparation {
    const char* name;
    void (*prepare)();
};

const Preparation PREPARATIONS[] = {
    {"as the library closes", [] {}},
    {"paused first", [] { SDL_PauseAudio(1); }},
    {"channels halted first", [] { Mix_HaltChannel(-1); }},
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// Opens the device, lets it play and returns how long its close took, with the periods between
// the mixing calls added to `periods`.
double timeOneClose(const Preparation& preparation, std::vector<double>& periods)
{
    if (Mix_OpenAudio(22050, AUDIO_S16LSB, 2, 1024) != 0) {
        return -1;
    }
    mixTimes.clear();
    Mix_SetPostMix(noteMix, nullptr);
    SDL_Delay(PLAYING_MS);
    preparation.prepare();
    const double start = milliseconds();
    Mix_CloseAudio();
    const double closing = milliseconds() - start;
    for (std::size_t i = 1; i < mixTimes.size(); ++i) {
        periods.push_back(mixTimes[i] - mixTimes[i - 1]);
    }
    return closing;
}

}

int main()
{
    if (SDL_Init(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "mixer_close: %s\n", SDL_GetError());
        return 1;
    }
    mixTimes.reserve(4 * PLAYING_MS);
    const char* driver = SDL_getenv("SDL_AUDIODRIVER");
    for (const Preparation& preparation : PREPARATIONS) {
        std::vector<double> closes, periods;
        for (int round = 0; round < ROUNDS; ++round) {
            const double closing = timeOneClose(preparation, periods);
            if (closing < 0) {
                std::fprintf(stderr, "mixer_close: %s\n", Mix_GetError());
                return 1;
            }
            closes.push_back(closing);
        }
        std::printf("Mix_CloseAudio, driver %-6s %-22s median of %d: %5.1f ms (min %5.1f, max %5.1f); mixing every "
                    "%4.1f ms\n",
                    driver != nullptr ? driver : "(SDL's choice)", preparation.name, ROUNDS, median(closes),
                    *std::min_element(closes.begin(), closes.end()), *std::max_element(closes.begin(), closes.end()),
                    median(periods));
    }
    SDL_Quit();
    return 0;
}
