/*
 * Gives the peers one common form: a measure function that returns a flat list of milliseconds, or
 * nullopt if there are no figures. Each way of drawing sprites fills four values, by sheet and
 * then by count, and SFML's two text times follow its sprites. spritesPerFrame, sfmlFiguresOf and
 * printPeerRows read that layout back by position, so the measure functions and these readers must
 * change together.
 */
#include "DrawPeers.h"

#include "AllegroPeer.h"
#include "LovePeer.h"
#include "PeerProcess.h"
#include "PeersFound.h"

#include <cstdio>

namespace bench {

namespace {

// Passed to measurePeer and compared in runDrawPeer, so one constant serves both sides.
constexpr char SFML[] = "sfml";
constexpr char ALLEGRO[] = "allegro";
constexpr std::size_t VALUES_PER_WAY = 4;

void append(std::vector<double>& values, const SpriteMs& figures)
{
    for (const auto& sheet : figures.ms) {
        values.insert(values.end(), std::begin(sheet), std::end(sheet));
    }
}

// The inverse of append for one way: for way 1, values[6] becomes ms[1][0]. The list must hold at
// least (way + 1) * 4 values.
SpriteMs spriteMsOf(const std::vector<double>& values, std::size_t way)
{
    SpriteMs figures{};
    for (std::size_t i = 0; i < VALUES_PER_WAY; ++i) {
        figures.ms[i / 2][i % 2] = values[way * VALUES_PER_WAY + i];
    }
    return figures;
}

std::optional<std::vector<double>> measureSfmlPeer()
{
    if constexpr (IS_SFML_FOUND) {
        if (const std::optional<PeerFigures> figures = measurePeer<PeerFigures>(SFML)) {
            std::vector<double> values;
            append(values, figures->sprites);
            // The text times go last, at indexes 4 and 5, where sfmlFiguresOf looks for them.
            values.insert(values.end(), {figures->cachedTextMs, figures->rebuiltTextMs});
            return values;
        }
    }
    return std::nullopt;
}

std::optional<std::vector<double>> measureAllegroPeer()
{
    if constexpr (IS_ALLEGRO_FOUND) {
        if (const std::optional<SpriteMs> figures = measurePeer<SpriteMs>(ALLEGRO)) {
            std::vector<double> values;
            append(values, *figures);
            return values;
        }
    }
    return std::nullopt;
}

std::optional<std::vector<double>> measureLovePeer()
{
    const std::optional<LoveFigures> figures = measureLove(LOVE_PROGRAM, LOVE_SCRIPT);
    if (!figures) {
        return std::nullopt;
    }
    std::vector<double> values;
    // Appended in the order of the names in LÖVE's row of drawPeers; swapping the two calls would
    // print each way's figures under the other's name.
    append(values, figures->autoBatched);
    append(values, figures->spriteBatch);
    return values;
}

}

// The benchmark picks SFML's results by the index SFML_PEER, so the order of the rows matters. A
// row's way names must match the groups of four values its measure function returns.
const std::vector<DrawPeer>& drawPeers()
{
    static const std::vector<DrawPeer> peers = {
        {"SFML", "libsfml-dev", {"SFML sf::VertexArray"}, IS_SFML_FOUND, measureSfmlPeer},
        {"Allegro 5", "liballegro5-dev", {"Allegro 5 held"}, IS_ALLEGRO_FOUND, measureAllegroPeer},
        {"LÖVE 11", "love", {"LÖVE draw", "LÖVE SpriteBatch"}, *LOVE_PROGRAM != '\0', measureLovePeer},
    };
    return peers;
}

bool preparePeers() { return writeLoveScene(); }

int runDrawPeer(const std::string& peer, int descriptor)
{
    // A discarded if constexpr branch needs no definition of measureSfml, so the program can link
    // without that peer.
    if constexpr (IS_SFML_FOUND) {
        if (peer == SFML) {
            return runAsPeer<PeerFigures>(descriptor, measureSfml);
        }
    }
    if constexpr (IS_ALLEGRO_FOUND) {
        if (peer == ALLEGRO) {
            return runAsPeer<SpriteMs>(descriptor, measureAllegro);
        }
    }
    (void)descriptor;
    // Reached for an unknown name and for a peer that was not found at build time.
    return 1;
}

void spritesPerFrame(const std::vector<double>& ms, std::size_t way, SpriteCases& perFrame)
{
    const SpriteMs figures = spriteMsOf(ms, way);
    for (int sheet = 0; sheet < 2; ++sheet) {
        for (int count = 0; count < 2; ++count) {
            // The parameter perFrame hides the function of that name, hence the bench:: in front.
            perFrame[sheet][count] = bench::perFrame(SPRITE_COUNTS[count], figures.ms[sheet][count]);
        }
    }
}

PeerFigures sfmlFiguresOf(const std::vector<double>& ms)
{
    return {spriteMsOf(ms, 0), ms[VALUES_PER_WAY], ms[VALUES_PER_WAY + 1]};
}

void printPeerRows(const DrawPeer& peer, const std::optional<std::vector<double>>& ms, const SpriteCases& held,
                   const SpriteCases& built)
{
    if (!ms) {
        // Both formats get the same two arguments; the first uses only the name, and printf
        // ignores the spare one.
        std::printf(peer.isFound ? "  (%s failed to draw: no figures)\n"
                                 : "  (%s was not found when this was built, %s: no figures)\n",
                    peer.name, peer.package);
        return;
    }
    // Goes by the names, not by the length of the list, so SFML's two text times are not taken for
    // another way.
    for (std::size_t way = 0; way < peer.ways.size(); ++way) {
        SpriteCases perFrame;
        spritesPerFrame(*ms, way, perFrame);
        const std::string name = peer.ways[way];
        printSpriteRow(name.c_str(), perFrame);
        printRatioRow(("held / " + name).c_str(), held, perFrame);
        printRatioRow(("built per sprite / " + name).c_str(), built, perFrame);
    }
}

}
