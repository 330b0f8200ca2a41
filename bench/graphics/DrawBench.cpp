// Textured 32 x 32 sprites and drawString characters per 16 ms frame on this GL: drawPolygon
// immediate and held (one polygon moved from sprite to sprite, and one built for every sprite
// as a game does), drawSprite held with a Sprite described for every sprite, a sprite batch
// unchanged and with every sprite moved each frame, one vertex-array call (the floor of the
// GL), and beside them the peers that were found (SFML's vertex array and sf::Text, Allegro 5's
// held drawing, LÖVE 11's auto-batched draw and SpriteBatch); the ratios and the targets; the
// heap allocations of a steady held frame. Run under a private X server, see CMakeLists.txt
// beside this file.
#include "BenchScene.h"
#include "Impl/GraphicMgrImpl.h"
#include "common/AllocationCount.h"
#include "common/Machine.h"

#include "DrawPeers.h"
#include "PeerProcess.h"

#include <GL/gl.h>
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace {

using Tamo::GraphicMgrImpl;
using namespace bench;

constexpr int FIRST_SHEET_ID = 1;

void drawThroughLibrary(GraphicMgrImpl& graphics, int sheetId, const std::vector<Sprite>& sprites)
{
    graphics.setTexture(sheetId);
    Tamo::Polygon polygon;
    for (const Sprite& s : sprites) {
        polygon.setRectangle(s.x, s.y, SPRITE_SIZE, SPRITE_SIZE);
        polygon.setRectangleTexture(s.u, s.v, SPRITE_SIZE, SPRITE_SIZE);
        graphics.drawPolygon(polygon);
    }
}

// As a game with moving sprites draws them: every sprite builds its own polygon each frame, at
// the places and with the texels of the peer's vertex array.
void drawBuiltPerSprite(GraphicMgrImpl& graphics, int sheetId, const std::vector<Sprite>& sprites)
{
    graphics.setTexture(sheetId);
    for (const Sprite& s : sprites) {
        Tamo::Polygon polygon;
        polygon.setRectangle(s.x, s.y, SPRITE_SIZE, SPRITE_SIZE);
        polygon.setRectangleTexture(s.u, s.v, SPRITE_SIZE, SPRITE_SIZE);
        graphics.drawPolygon(polygon);
    }
}

// The light sprite call, a description filled in for every sprite as a game with moving
// sprites would.
void drawSprites(GraphicMgrImpl& graphics, int sheetId, const std::vector<Sprite>& sprites)
{
    for (const Sprite& s : sprites) {
        Tamo::Sprite sprite;
        sprite.texture = sheetId;
        sprite.position = {s.x, s.y};
        sprite.sourcePosition = {s.u, s.v};
        sprite.sourceSize = {SPRITE_SIZE, SPRITE_SIZE};
        graphics.drawSprite(sprite);
    }
}

void fillBatch(GraphicMgrImpl& graphics, int batchId, int sheetId, const std::vector<Sprite>& sprites)
{
    graphics.createSpriteBatch(batchId, sheetId, static_cast<int>(sprites.size()));
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        Tamo::Sprite sprite;
        sprite.position = {sprites[i].x, sprites[i].y};
        sprite.sourcePosition = {sprites[i].u, sprites[i].v};
        sprite.sourceSize = {SPRITE_SIZE, SPRITE_SIZE};
        graphics.setBatchSprite(batchId, static_cast<int>(i), sprite);
    }
}

// Every sprite moved, to where it already is: the work of a frame of moving sprites, at the
// places the other ways draw.
void moveAllAndDraw(GraphicMgrImpl& graphics, int batchId, const std::vector<Sprite>& sprites)
{
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        graphics.moveBatchSprite(batchId, static_cast<int>(i), Tamo::Vector2f(sprites[i].x, sprites[i].y));
    }
    graphics.drawSpriteBatch(batchId);
}

void drawHeld(GraphicMgrImpl& graphics, const std::function<void()>& draw)
{
    graphics.holdDrawing(true);
    draw();
    graphics.holdDrawing(false);
}

void drawLines(GraphicMgrImpl& graphics)
{
    for (int i = 0; i < LINES; ++i) {
        graphics.drawString(0, (i * 16) % SCREEN_HEIGHT, LINE, Tamo::Color(0xFFFFFF00));
    }
}

constexpr int ROUNDS = 3;
// The median of each figure over the rounds.
std::vector<double> medianOfRounds(const std::vector<std::vector<double>>& rounds)
{
    std::vector<double> medians;
    for (std::size_t i = 0; i < rounds.front().size(); ++i) {
        std::vector<double> values;
        for (const std::vector<double>& round : rounds) {
            values.push_back(round[i]);
        }
        medians.push_back(median(std::move(values)));
    }
    return medians;
}

const char* verdict(bool isMet) { return isMet ? "met" : "NOT met"; }

// The least ratio to SFML's vertex array, by sprite count, for each sheet.
constexpr double SPRITE_TARGETS[2][2] = {{1.15, 1.25}, {1.35, 1.5}};

void printSpriteTarget(const char* name, const double tamo[2], const double sfml[2], const double target[2])
{
    std::printf("  %-38s", name);
    for (int count = 0; count < 2; ++count) {
        const double ratio = tamo[count] / sfml[count];
        std::printf("  %d: %.2fx >= %.2fx %-7s", SPRITE_COUNTS[count], ratio, target[count],
                    verdict(ratio >= target[count]));
    }
    std::printf("\n");
}

// The least ratio to the floor of drawSprite held, built per frame for 5,000 sprites: blended
// and opaque.
constexpr double LIGHT_SPRITE_TARGETS[2] = {0.9, 1.1};
// The least ratios to the floor of a sprite batch, blended and opaque, at either count.
constexpr double STILL_BATCH_TARGETS[2] = {1.0, 1.2};
constexpr double MOVING_BATCH_TARGETS[2] = {0.95, 1.15};

void printFloorTarget(const char* name, double tamo, double floor, double target, int count = 0)
{
    const double ratio = tamo / floor;
    std::printf("  target %-32s %5d: %.2fx the floor >= %.2fx %s\n", name, SPRITE_COUNTS[count], ratio, target,
                verdict(ratio >= target));
}

}

int main(int argc, char** argv)
{
    std::string peerName;
    int peerDescriptor = 0;
    if (isPeerRun(argc, argv, peerName, peerDescriptor)) {
        return runDrawPeer(peerName, peerDescriptor);
    }
    if (!writeSheets() || !preparePeers()) {
        std::fprintf(stderr, "cannot write the sprite sheets and the scene\n");
        return 1;
    }

    printMachine("Machine at the start");
    GraphicMgrImpl::prepareVideo();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
        return 1;
    }
    auto graphics = std::make_unique<GraphicMgrImpl>(false, SCREEN_WIDTH, SCREEN_HEIGHT);
    GLuint sheetNames[2];
    for (int sheet = 0; sheet < 2; ++sheet) {
        if (!graphics->loadTexture(FIRST_SHEET_ID + sheet, SHEETS[sheet])) {
            std::fprintf(stderr, "cannot load %s\n", SHEETS[sheet]);
            return 1;
        }
        GLint bound = 0;  // a loaded texture is left bound
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
        sheetNames[sheet] = static_cast<GLuint>(bound);
    }
    std::vector<std::vector<Sprite>> sprites;
    std::vector<VertexArrays> arrays;
    for (int count : SPRITE_COUNTS) {
        sprites.push_back(makeSprites(count));
        arrays.push_back(makeArrays(sprites.back()));
    }
    graphics->beginFrame();

    // Immediate drawing is measured apart from the batched ways: after thousands of small draws
    // the GL draws the next batch about a fifth slower, which would be charged to whichever
    // way came next. The peer's ways are all batched too.
    std::vector<std::function<void()>> immediateWays;
    std::vector<std::function<void()>> batchedWays;  // held, built per sprite, drawSprite, the floor: each case
    for (int sheet = 0; sheet < 2; ++sheet) {
        for (int count = 0; count < 2; ++count) {
            const int id = FIRST_SHEET_ID + sheet;
            const std::vector<Sprite>& drawn = sprites[count];
            immediateWays.push_back([&, id] { drawThroughLibrary(*graphics, id, drawn); });
            batchedWays.push_back([&, id] { drawHeld(*graphics, [&] { drawThroughLibrary(*graphics, id, drawn); }); });
            batchedWays.push_back([&, id] { drawHeld(*graphics, [&] { drawBuiltPerSprite(*graphics, id, drawn); }); });
            batchedWays.push_back([&, id] { drawHeld(*graphics, [&] { drawSprites(*graphics, id, drawn); }); });
            const int batchId = sheet * 2 + count;
            fillBatch(*graphics, batchId, id, drawn);
            batchedWays.push_back([&, batchId] { drawHeld(*graphics, [&] { graphics->drawSpriteBatch(batchId); }); });
            batchedWays.push_back(
                [&, batchId] { drawHeld(*graphics, [&] { moveAllAndDraw(*graphics, batchId, drawn); }); });
            batchedWays.push_back([&, sheet, count] { drawOneArray(sheetNames[sheet], arrays[count]); });
        }
    }
    immediateWays.push_back([&] { drawLines(*graphics); });
    batchedWays.push_back([&] { drawHeld(*graphics, [&] { drawLines(*graphics); }); });
    const std::vector<double> immediateMs = medianBatchMs(immediateWays);
    // The batched ways and the peers take turns, round after round, so that a change in the
    // machine's load falls on all alike.
    const std::vector<DrawPeer>& peers = drawPeers();
    std::vector<std::vector<double>> batchedRounds;
    std::vector<std::vector<std::vector<double>>> peerRounds(peers.size());
    for (int round = 0; round < ROUNDS; ++round) {
        for (std::size_t i = 0; i < peers.size(); ++i) {
            if (const std::optional<std::vector<double>> ms = peers[i].isFound ? peers[i].measure() : std::nullopt) {
                peerRounds[i].push_back(*ms);
            }
        }
        batchedRounds.push_back(medianBatchMs(batchedWays));
    }
    const std::vector<double> batchedMs = medianOfRounds(batchedRounds);
    std::vector<std::optional<std::vector<double>>> peerMs;
    for (const std::vector<std::vector<double>>& rounds : peerRounds) {
        peerMs.push_back(rounds.size() == ROUNDS ? std::optional(medianOfRounds(rounds)) : std::nullopt);
    }
    const std::optional<PeerFigures> peer =
        peerMs[SFML_PEER] ? std::optional(sfmlFiguresOf(*peerMs[SFML_PEER])) : std::nullopt;

    // A steady held frame: the second of two alike, once the vertex store has grown to it.
    const auto heldFrame = [&] {
        drawThroughLibrary(*graphics, FIRST_SHEET_ID, sprites[1]);
        drawBuiltPerSprite(*graphics, FIRST_SHEET_ID + 1, sprites[1]);
        drawSprites(*graphics, FIRST_SHEET_ID, sprites[1]);
        moveAllAndDraw(*graphics, 1, sprites[1]);
        drawLines(*graphics);
    };
    drawHeld(*graphics, heldFrame);
    const long allocationsBefore = bench::allocationCount();
    drawHeld(*graphics, heldFrame);
    const long heldFrameAllocations = bench::allocationCount() - allocationsBefore;
    graphics->endFrame();

    constexpr std::size_t BATCHED_PER_CASE = 6;
    double immediate[2][2], held[2][2], built[2][2], light[2][2], still[2][2], moving[2][2], floor[2][2], sfml[2][2];
    for (int sheet = 0; sheet < 2; ++sheet) {
        for (int count = 0; count < 2; ++count) {
            const std::size_t way = static_cast<std::size_t>(sheet * 2 + count);
            const double n = SPRITE_COUNTS[count];
            immediate[sheet][count] = perFrame(n, immediateMs[way]);
            held[sheet][count] = perFrame(n, batchedMs[BATCHED_PER_CASE * way]);
            built[sheet][count] = perFrame(n, batchedMs[BATCHED_PER_CASE * way + 1]);
            light[sheet][count] = perFrame(n, batchedMs[BATCHED_PER_CASE * way + 2]);
            still[sheet][count] = perFrame(n, batchedMs[BATCHED_PER_CASE * way + 3]);
            moving[sheet][count] = perFrame(n, batchedMs[BATCHED_PER_CASE * way + 4]);
            floor[sheet][count] = perFrame(n, batchedMs[BATCHED_PER_CASE * way + 5]);
            sfml[sheet][count] = peer ? perFrame(n, peer->sprites.ms[sheet][count]) : 0.0;
        }
    }
    const double characters = lineCharacters();
    const double textImmediate = perFrame(characters, immediateMs[4]);
    const double textHeld = perFrame(characters, batchedMs[BATCHED_PER_CASE * 4]);

    printMachine("Machine at the end");
    std::printf("GL: %s\n", reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    std::printf("Textured %dx%d sprites per 16 ms frame, the drawing alone (first draw call to glFinish), "
                "median of the batches; held, floor and the peers the median of %d rounds taking turns\n",
                SPRITE_SIZE, SPRITE_SIZE, ROUNDS);
    printName("", NAME_WIDTH);
    std::printf(" %-33s %s\n", SHEET_NAMES[0], SHEET_NAMES[1]);
    printName("sprites per batch", NAME_WIDTH);
    std::printf(" %9d %9d    %9d %9d\n", SPRITE_COUNTS[0], SPRITE_COUNTS[1], SPRITE_COUNTS[0], SPRITE_COUNTS[1]);
    printSpriteRow("drawPolygon immediate", immediate);
    printSpriteRow("drawPolygon held", held);
    printSpriteRow("held, built per sprite", built);
    printSpriteRow("drawSprite held", light);
    printSpriteRow("sprite batch, unchanged", still);
    printSpriteRow("sprite batch, all moved", moving);
    printSpriteRow("one vertex array (floor)", floor);
    for (std::size_t i = 0; i < peers.size(); ++i) {
        printPeerRows(peers[i], peerMs[i], held, built);
    }
    printRatioRow("held / immediate", held, immediate);
    printRatioRow("held / floor", held, floor);
    printRatioRow("built per sprite / floor", built, floor);
    printRatioRow("drawSprite held / floor", light, floor);
    printFloorTarget("drawSprite, transparent sprites", light[0][0], floor[0][0], LIGHT_SPRITE_TARGETS[0]);
    printFloorTarget("drawSprite, opaque tiles", light[1][0], floor[1][0], LIGHT_SPRITE_TARGETS[1]);
    printRatioRow("batch unchanged / floor", still, floor);
    printRatioRow("batch all moved / floor", moving, floor);
    for (int count = 0; count < 2; ++count) {
        printFloorTarget("batch unchanged, transparent", still[0][count], floor[0][count], STILL_BATCH_TARGETS[0],
                         count);
        printFloorTarget("batch unchanged, opaque", still[1][count], floor[1][count], STILL_BATCH_TARGETS[1], count);
        printFloorTarget("batch all moved, transparent", moving[0][count], floor[0][count], MOVING_BATCH_TARGETS[0],
                         count);
        printFloorTarget("batch all moved, opaque", moving[1][count], floor[1][count], MOVING_BATCH_TARGETS[1], count);
    }

    std::printf("drawString characters per 16 ms frame (%d lines of %zu characters)\n", LINES, sizeof LINE - 1);
    std::printf("  drawString immediate %9.0f\n  drawString held      %9.0f   held / immediate %.2fx\n", textImmediate,
                textHeld, textHeld / textImmediate);
    if (peer) {
        const double cached = perFrame(characters, peer->cachedTextMs);
        const double rebuilt = perFrame(characters, peer->rebuiltTextMs);
        std::printf("  sf::Text built once  %9.0f   held / it %.2fx\n", cached, textHeld / cached);
        std::printf("  sf::Text setString   %9.0f   held / it %.2fx\n", rebuilt, textHeld / rebuilt);
        std::printf("Targets: held text >= 1.5x cached sf::Text: %s\n", verdict(textHeld >= 1.5 * cached));
        printSpriteTarget("held transparent sprites", held[0], sfml[0], SPRITE_TARGETS[0]);
        printSpriteTarget("held opaque tiles", held[1], sfml[1], SPRITE_TARGETS[1]);
        printSpriteTarget("transparent sprites built per sprite", built[0], sfml[0], SPRITE_TARGETS[0]);
        printSpriteTarget("opaque tiles built per sprite", built[1], sfml[1], SPRITE_TARGETS[1]);
    } else {
        std::printf("(no SFML figures: no text peer, no targets against SFML)\n");
    }
    std::printf("Heap allocations in a steady held frame (%d sprites of each kind and %d lines): %ld\n",
                SPRITE_COUNTS[1], LINES, heldFrameAllocations);
    graphics.reset();
    SDL_Quit();
    return 0;
}
