#ifndef TAMO_BENCH_GRAPHICS_DRAWPEERS_H
#define TAMO_BENCH_GRAPHICS_DRAWPEERS_H

#include "SfmlPeer.h"
#include "SpriteTable.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The peers that draw the benchmark's sprites beside Tamo, each in a process of its own that
// takes turns with Tamo's ways: SFML's prebuilt vertex array, Allegro 5's held drawing, and
// LÖVE 11's auto-batched draw and prebuilt SpriteBatch.
namespace bench {

struct DrawPeer {
    const char* name;
    const char* package;            // the Debian package that brings it
    std::vector<const char*> ways;  // how it draws the sprites, one row of the table each
    bool isFound;                   // when this was built
    // Each way's SpriteMs, one after the other, then whatever else the peer measures; nothing
    // if the peer failed.
    std::function<std::optional<std::vector<double>>()> measure;
};

const std::vector<DrawPeer>& drawPeers();
// SFML's place among them, whose figures the targets and the text's rows use.
constexpr std::size_t SFML_PEER = 0;
// Writes into the current directory what the peers read beside the sheets; false if it cannot.
bool preparePeers();
// In a peer's process (isPeerRun): the named peer's figures measured and sent; the exit status.
int runDrawPeer(const std::string& peer, int descriptor);

// Sprites per frame of way `way` of a peer's milliseconds `ms`.
void spritesPerFrame(const std::vector<double>& ms, std::size_t way, SpriteCases& perFrame);
// SFML's figures, from its milliseconds.
PeerFigures sfmlFiguresOf(const std::vector<double>& ms);
// The peer's rows, each way with Tamo's held and built per sprite divided by it; `ms` is
// nothing when the peer was not found or failed, which the row says.
void printPeerRows(const DrawPeer& peer, const std::optional<std::vector<double>>& ms, const SpriteCases& held,
                   const SpriteCases& built);

}

#endif
