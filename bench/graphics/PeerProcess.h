#ifndef TAMO_BENCH_GRAPHICS_PEERPROCESS_H
#define TAMO_BENCH_GRAPHICS_PEERPROCESS_H

#include <cstddef>

// A peer measured in a process of its own, the benchmark started again, so that its GL context
// never meets Tamo's: the child is given a pipe and writes its figures, a plain struct, to it.
namespace bench {

// True, with the pipe's descriptor, when this run is the peer's.
bool isPeerRun(int argc, char** argv, int& descriptor);
// Starts the peer and reads its `size` bytes of figures into `figures`; false if it failed.
bool measureInPeer(void* figures, std::size_t size);
// In the peer: writes the figures; the process's exit status.
int sendFigures(int descriptor, const void* figures, std::size_t size);

}

#endif
