#ifndef TAMO_BENCH_GRAPHICS_PEERPROCESS_H
#define TAMO_BENCH_GRAPHICS_PEERPROCESS_H

#include <cstddef>
#include <optional>

// A peer measured in a process of its own, the benchmark started again, so that its GL context
// never meets Tamo's: the child is given a pipe and writes its figures, a plain struct, to it.
namespace bench {

// True, with the pipe's descriptor, when this run is the peer's.
bool isPeerRun(int argc, char** argv, int& descriptor);
// Starts the peer and reads its `size` bytes of figures into `figures`; false if it failed.
bool measureInPeer(void* figures, std::size_t size);
// In the peer: writes the figures; the process's exit status.
int sendFigures(int descriptor, const void* figures, std::size_t size);

// The peer's figures, when SFML was found and the peer's process measured them.
template <typename Figures> std::optional<Figures> measurePeer()
{
#ifdef TAMO_BENCH_SFML
    Figures figures{};
    if (measureInPeer(&figures, sizeof figures)) {
        return figures;
    }
#endif
    return std::nullopt;
}

// In the peer: the figures that `measure` fills, sent; the process's exit status. Without SFML
// there is no peer, and `measure` is never called, so it may call what only SFML's build has.
template <typename Figures, typename Measure> int runAsPeer(int descriptor, Measure measure)
{
#ifdef TAMO_BENCH_SFML
    Figures figures{};
    if (measure(figures)) {
        return sendFigures(descriptor, &figures, sizeof figures);
    }
#endif
    (void)descriptor;
    (void)measure;
    return 1;
}

}

#endif
