// One frame's input update with both pads attached and every slot of the 40 virtual inputs
// assigned, and the work for each polled pointer event and each typed character.
// Run: build/normal/bench/input/input_bench
// Time is per update or event; the allocation counters count the heap allocations made
// while timed (operator new and, outside the sanitizer build, malloc itself) and must be 0.
#include "Impl/InputMgrImpl.h"
#include "common/AllocationCount.h"
#include "rig/VirtualJoystick.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstddef>

#ifndef __SANITIZE_ADDRESS__
// Also counts what SDL allocates with malloc on the update's way; operator new above comes
// here too, so every allocation is counted, new ones twice.
extern "C" void* __libc_malloc(std::size_t size);

extern "C" void* malloc(std::size_t size)
{
    bench::countAllocation();
    return __libc_malloc(size);
}
#endif

namespace {

using namespace Tamo;

void assignEverySlot(InputMgrImpl& input)
{
    for (int id = VC1_LEFT; id <= VC2_BTN16; ++id) {
        for (int slot = 0; slot < InputMgrImpl::SLOT_COUNT; ++slot) {
            input.setAssign(id, slot, 1 + (id * 4 + slot) % J2_BTN16);
        }
    }
}

// Times the updates of an input manager with every slot assigned and reports the
// allocations made during them.
void timeUpdates(benchmark::State& state)
{
    InputMgrImpl input;
    assignEverySlot(input);
    input.update();
    const long allocationsBefore = bench::allocationCount();
    for (auto _ : state) {
        input.update();
        benchmark::DoNotOptimize(input.isPressed(VC1_BTN1));
    }
    const long allocations = bench::allocationCount() - allocationsBefore;
    state.counters["allocations/frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    state.counters["pads"] = SDL_JoystickOpened(0) + SDL_JoystickOpened(1);
}

void BM_UpdateWithTwoPadsAndAllVirtualInputsAssigned(benchmark::State& state)
{
    rig::VirtualJoystick first;
    rig::VirtualJoystick second;
    if (!first.isAttached() || !second.isAttached() || SDL_Init(SDL_INIT_JOYSTICK) != 0 || SDL_NumJoysticks() < 2) {
        state.SkipWithError("two software pads could not be attached");
        return;
    }
    first.setButton(3, true);
    second.setAxis(0, -20000);
    // The manager shuts the joystick subsystem down; SDL stays up so that the pads are
    // still SDL's when they close.
    timeUpdates(state);
}

// The same without pads: the library's own share of the frame, mostly the keyboard pass
// and the derivation.
void BM_UpdateWithoutPads(benchmark::State& state)
{
    if (SDL_Init(SDL_INIT_JOYSTICK) != 0) {
        state.SkipWithError("SDL did not start");
        return;
    }
    timeUpdates(state);
    SDL_Quit();
}
// The library's own work for each pointer event that the loop polls, a press and a release
// in turn; "allocations/event" must be 0.
void BM_HandleMouseButtonEvents(benchmark::State& state)
{
    if (SDL_Init(SDL_INIT_JOYSTICK) != 0) {
        state.SkipWithError("SDL did not start");
        return;
    }
    {
        InputMgrImpl input;
        SDL_Event events[2] = {};
        events[0].type = SDL_MOUSEBUTTONDOWN;
        events[1].type = SDL_MOUSEBUTTONUP;
        for (SDL_Event& event : events) {
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = 10;
        }
        const long allocationsBefore = bench::allocationCount();
        for (auto _ : state) {
            input.handleEvent(events[state.iterations() % 2]);
        }
        const long allocations = bench::allocationCount() - allocationsBefore;
        state.counters["allocations/event"] =
            benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    }
    SDL_Quit();
}

// A frame's worth of text, one character at a time as SDL2 gives it, and the update that
// hands it to the frame; "allocations/frame" must be 0.
void BM_TypedCharactersOfAFullFrame(benchmark::State& state)
{
    if (SDL_Init(SDL_INIT_JOYSTICK) != 0) {
        state.SkipWithError("SDL did not start");
        return;
    }
    {
        InputMgrImpl input;
        const long allocationsBefore = bench::allocationCount();
        for (auto _ : state) {
            for (std::size_t i = 0; i < TypedText::SIZE_MAX_; ++i) {
                input.receiveTypedText("a");
            }
            input.update();
        }
        const long allocations = bench::allocationCount() - allocationsBefore;
        state.counters["allocations/frame"] =
            benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
        state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * TypedText::SIZE_MAX_));
    }
    SDL_Quit();
}

BENCHMARK(BM_UpdateWithoutPads);
BENCHMARK(BM_HandleMouseButtonEvents);
BENCHMARK(BM_TypedCharactersOfAFullFrame);
BENCHMARK(BM_UpdateWithTwoPadsAndAllVirtualInputsAssigned);

}

BENCHMARK_MAIN();
