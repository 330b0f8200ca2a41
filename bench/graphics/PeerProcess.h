#ifndef TAMO_BENCH_GRAPHICS_PEERPROCESS_H
#define TAMO_BENCH_GRAPHICS_PEERPROCESS_H

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// A peer measured in a process of its own, so that its GL context never meets Tamo's. A peer
// written in C++ is the benchmark started again with the peer's name: the child is given a pipe
// and writes its figures, a plain struct, to it. A peer that is a program of its own (LÖVE's
// interpreter) writes them on its standard output.
namespace bench {

// True, with the peer's name and the pipe's descriptor, when this run is a peer's.
bool isPeerRun(int argc, char** argv, std::string& peer, int& descriptor);
// Starts the named peer and reads its `size` bytes of figures into `figures`; false if it failed.
bool measureInPeer(const char* peer, void* figures, std::size_t size);
// In the peer: writes the figures; the process's exit status.
int sendFigures(int descriptor, const void* figures, std::size_t size);
// What `command` (a program and its arguments) wrote on its standard output, once it ended with
// status 0; nothing if it failed or had not ended within the bound of a peer's run.
std::optional<std::string> outputOf(const std::vector<std::string>& command);

template <typename Figures> std::optional<Figures> measurePeer(const char* peer)
{
    Figures figures{};
    if (measureInPeer(peer, &figures, sizeof figures)) {
        return figures;
    }
    return std::nullopt;
}

// In the peer: the figures that `measure` fills, sent; the process's exit status.
template <typename Figures, typename Measure> int runAsPeer(int descriptor, Measure measure)
{
    Figures figures{};
    return measure(figures) ? sendFigures(descriptor, &figures, sizeof figures) : 1;
}

}

#endif
