// The mixer's own work per playing voice, Tamo's voices against a bare SDL_mixer program's
// channels in the same run. SDL's disk driver writes to /dev/null with no delay, so the
// mixer's thread mixes as fast as it can; each iteration is one second of output, and the time
// it takes is the CPU that a second of that many voices costs. Run:
//     build/normal/bench/audio/mixing_bench
// Measured on the build machine (22050 Hz stereo): a second of output costs 4.4 ms with no
// voice; each bare channel adds about 0.06 ms (128 of them, 11.8 ms), each Tamo voice about
// 0.08 ms (128, 14.9 ms), 1.4 times as much: its level is the mixer's panning effect, a
// second pass over the channel's samples. Either is well under a hundredth of a percent of a
// core per voice. Pitch is left out: an effect sees a
// channel's samples only after the mixer has taken them at the device's rate, so it cannot
// change how many a voice consumes (its loops and its end would stay at the unpitched
// length), and a resampled copy per pitch costs the sound's memory again for every pitch a
// game asks for, which an engine that follows its speed changes at every frame.
#include "Impl/AudioMgrImpl.h"
#include "Impl/SoundMgrImpl.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>
#include <thread>

namespace {

const char* const TONE = TAMO_AUDIO_TEST_DATA "/tone.wav";
// A second of the device's output: 22050 stereo frames of 16 bits.
constexpr std::uint64_t SECOND_OF_BYTES = 22050 * 4;

std::atomic<std::uint64_t> mixedBytes{0};

void countMixed(void*, Uint8*, int length) { mixedBytes += static_cast<std::uint64_t>(length); }

// The audio manager on the disk driver, its output counted after every mix.
class FastMixer {
public:
    FastMixer()
    {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
        setenv("SDL_DISKAUDIODELAY", "0", 1);
        SDL_Init(SDL_INIT_AUDIO);
        audio_ = std::make_unique<Tamo::AudioMgrImpl>();
        Mix_SetPostMix(countMixed, nullptr);
    }
    ~FastMixer() { Mix_SetPostMix(nullptr, nullptr); }

    Tamo::AudioMgrImpl& audio() { return *audio_; }

private:
    std::unique_ptr<Tamo::AudioMgrImpl> audio_;
};

void mixOneSecondPerIteration(benchmark::State& state, int voices)
{
    for (auto _ : state) {
        const std::uint64_t start = mixedBytes;
        while (mixedBytes - start < SECOND_OF_BYTES) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }
    state.counters["voices"] = voices;
}

// Tamo's voices, off centre so that each carries its panning.
void BM_MixTamoVoices(benchmark::State& state)
{
    FastMixer mixer;
    Tamo::SoundMgrImpl& sounds = mixer.audio().getSoundMgrImpl();
    sounds.loadSound(1, TONE);
    const int count = static_cast<int>(state.range(0));
    sounds.setVoiceCount(count);
    for (int i = 0; i < count; ++i) {
        sounds.playVoice(1, 0.5f, 0.3f, -1);
    }
    mixOneSecondPerIteration(state, count);
}
BENCHMARK(BM_MixTamoVoices)->Arg(0)->Arg(8)->Arg(32)->Arg(128)->Unit(benchmark::kMillisecond)->UseRealTime();

// What a program with SDL_mixer alone does: the chunk on channels of its own, no effect.
void BM_MixBareChannels(benchmark::State& state)
{
    FastMixer mixer;
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromFile(TONE, "rb"), 1);
    const int count = static_cast<int>(state.range(0));
    Mix_AllocateChannels(count);
    for (int i = 0; i < count; ++i) {
        Mix_PlayChannelTimed(i, chunk, -1, -1);
    }
    mixOneSecondPerIteration(state, count);
    Mix_HaltChannel(-1);
    Mix_FreeChunk(chunk);
}
BENCHMARK(BM_MixBareChannels)->Arg(0)->Arg(8)->Arg(32)->Arg(128)->Unit(benchmark::kMillisecond)->UseRealTime();

}

BENCHMARK_MAIN();
