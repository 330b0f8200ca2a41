#ifndef TAMO_BENCH_GRAPHICS_PEERSFOUND_H
#define TAMO_BENCH_GRAPHICS_PEERSFOUND_H

// The peers that CMake found when this was built. A peer that was not found is never called,
// its source never compiled: its calls sit in `if constexpr` on these.
namespace bench {

constexpr bool IS_SFML_FOUND = TAMO_BENCH_SFML;
constexpr bool IS_ALLEGRO_FOUND = TAMO_BENCH_ALLEGRO;
// LÖVE's program, and the directory of the scripts it runs; the program is empty if not found.
constexpr const char* LOVE_PROGRAM = TAMO_BENCH_LOVE;
constexpr const char* LOVE_SCRIPT = TAMO_BENCH_LOVE_SCRIPT;

}

#endif
