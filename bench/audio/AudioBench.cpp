// The audio calls a game makes on its per-frame path, on the real mixer with SDL's dummy
// audio driver. Run: build/normal/bench/audio/audio_bench
// playSound costs about a microsecond, most of it the mixer taking its audio lock, and
// hardly grows with the number of registered sounds; loading is the one slow call, made
// outside the frames.
#include "Impl/AudioMgrImpl.h"

#include <Tamo/MusicMgr.h>
#include <Tamo/SoundMgr.h>

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>

namespace {

const char* const TONE = TAMO_AUDIO_TEST_DATA "/tone.wav";

// SDL's audio subsystem and an audio manager for the length of one benchmark.
class Mixer {
public:
    Mixer()
    {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        SDL_Init(SDL_INIT_AUDIO);
        audio_ = std::make_unique<Tamo::AudioMgrImpl>();
    }

    Tamo::AudioMgrImpl& audio() { return *audio_; }

private:
    std::unique_ptr<Tamo::AudioMgrImpl> audio_;
};

// Plays one of `range(0)` registered sounds; once the mixer's channels are all busy, the
// plays are dropped, which is the cost a game sees when it plays too many at once.
void BM_PlaySound(benchmark::State& state)
{
    Mixer mixer;
    Tamo::SoundMgr& sounds = *mixer.audio().getSoundMgr();
    const int count = static_cast<int>(state.range(0));
    for (int id = 0; id < count; ++id) {
        sounds.loadSound(id, TONE);
    }
    int id = 0;
    for (auto _ : state) {
        sounds.playSound(id, 0.5f);
        id = (id + 1) % count;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PlaySound)->Arg(1)->Arg(100)->Arg(10000);

void BM_LoadAndReleaseSound(benchmark::State& state)
{
    Mixer mixer;
    Tamo::SoundMgr& sounds = *mixer.audio().getSoundMgr();
    for (auto _ : state) {
        sounds.loadSound(1, TONE);
        sounds.releaseSound(1);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LoadAndReleaseSound)->Unit(benchmark::kMicrosecond);

// What the volume screen does in every frame while it is open.
void BM_SetMasterVolume(benchmark::State& state)
{
    Mixer mixer;
    mixer.audio().getMusicMgr()->loadMusic(1, TONE, true);
    mixer.audio().getMusicMgr()->playMusic(1);
    float volume = 0.0f;
    for (auto _ : state) {
        mixer.audio().setMasterVolume(volume);
        volume = volume < 1.0f ? volume + 0.01f : 0.0f;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SetMasterVolume);

}

BENCHMARK_MAIN();
