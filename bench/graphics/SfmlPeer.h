#ifndef TAMO_BENCH_GRAPHICS_SFMLPEER_H
#define TAMO_BENCH_GRAPHICS_SFMLPEER_H

#include "BenchScene.h"

// The same scenes drawn by SFML, the peer that Tamo's drawing is held against: sprites as one
// sf::VertexArray of quads, text as sf::Text in DejaVu Sans.
namespace bench {

struct PeerFigures {
    SpriteMs sprites;
    double cachedTextMs;   // sf::Text built once
    double rebuiltTextMs;  // sf::Text given its string again every frame
};

// Opens a window of its own; false if SFML could not open it or load what it needs.
bool measureSfml(PeerFigures& figures);

}

#endif
