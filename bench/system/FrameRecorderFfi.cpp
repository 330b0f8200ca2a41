// The frame recorder for a peer whose loop is not C++, LÖVE's Lua through LuaJIT's FFI: one
// recorder for the process, behind plain C functions.
#include "FrameRecorder.h"

#include <optional>

namespace {

std::optional<bench::FrameRecorder> recorder;

}

extern "C" {

__attribute__((visibility("default"))) void bench_record_frames(int frames) { recorder.emplace(frames); }

__attribute__((visibility("default"))) void bench_mark_frame() { recorder->mark(); }

__attribute__((visibility("default"))) int bench_are_frames_done() { return recorder->isDone() ? 1 : 0; }

__attribute__((visibility("default"))) void bench_print_frames(const char* name) { recorder->print(name); }
}
