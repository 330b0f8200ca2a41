// drawText characters per 16 ms frame on this GL, held, against sf::Text built once with the
// same font file and pixel size: Latin lines, 2,000 distinct Japanese characters, the Latin
// lines outlined (against an outline thickness), the Latin lines with a bold word and a
// coloured name in spans (against the plain lines), and the first drawing of 2,000 new
// Japanese glyphs; the heap allocations of a steady frame of text
// already seen, and the memory that 10,000 distinct glyphs take. Run under a private X
// server, see CMakeLists.txt beside this file.
#include "BenchScene.h"
#include "Impl/GraphicMgrImpl.h"
#include "PeerProcess.h"
#include "PeersFound.h"
#include "TextScene.h"
#include "common/AllocationCount.h"

#include <GL/gl.h>
#include <SDL.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

namespace {

using Tamo::GraphicMgrImpl;
using namespace bench;

// The numbers under which main loads the fonts. JAPANESE, FRESH_JAPANESE and MANY are the same
// file at the same size, loaded once for each measurement that uses it.
constexpr int LATIN_FONT = 1;
constexpr int JAPANESE = 2;
constexpr int FRESH_JAPANESE = 3;
constexpr int MANY = 4;
constexpr int LATIN_BOLD = 5;
constexpr int ROUNDS = 3;

// Draws all the lines between one holdDrawing(true) and its holdDrawing(false), which is the
// "held" of the printed figures. Lines go 16 pixels apart and start again from the top when i * 16
// reaches SCREEN_HEIGHT, the same places that the SFML peer gives its texts.
void drawLines(GraphicMgrImpl& graphics, int font, const std::vector<std::string>& lines)
{
    graphics.holdDrawing(true);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        graphics.drawText(font, 0, static_cast<float>((i * 16) % SCREEN_HEIGHT), lines[i].c_str(),
                          Tamo::Color(0xFFFFFF00));
    }
    graphics.holdDrawing(false);
}

// The same lines and places as drawLines, but through drawStyledTextBox with an outline of
// OUTLINE, the constant the SFML peer also uses for its outline thickness.
void drawOutlinedLines(GraphicMgrImpl& graphics, int font, const std::vector<std::string>& lines)
{
    Tamo::GraphicMgr::TextBoxStyle outlined;
    outlined.outlineWidth = OUTLINE;
    graphics.holdDrawing(true);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        graphics.drawStyledTextBox(font, 0, static_cast<float>((i * 16) % SCREEN_HEIGHT), 0, lines[i].c_str(),
                                   Tamo::Color(0xFFFFFF00), outlined);
    }
    graphics.holdDrawing(false);
}

// LINE's "quick" in bold and its "fox", a name, in gold.
void drawSpannedLines(GraphicMgrImpl& graphics, int font, const std::vector<std::string>& lines)
{
    const Tamo::Color white(0xFFFFFF00);
    // The lengths follow on from one another: 4 plain, 5 bold, 7 plain, 3 gold, 19 in all. They
    // are counted by hand against LINE, so a change to its opening words needs new lengths here.
    // The 4 passed below is the number of spans.
    const Tamo::GraphicMgr::TextSpan spans[] = {
        {4, white}, {5, white, LATIN_BOLD}, {7, white}, {3, Tamo::Color(0xFFFFC040)}};
    graphics.holdDrawing(true);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        graphics.drawSpannedTextBox(font, 0, static_cast<float>((i * 16) % SCREEN_HEIGHT), 0, lines[i].c_str(), white,
                                    spans, 4, Tamo::GraphicMgr::TextBoxStyle());
    }
    graphics.holdDrawing(false);
}

// Counts the characters of UTF-8 lines by skipping continuation bytes. U+4E00 is 0xE4 0xB8 0x80,
// of which only the first byte counts, so it adds 1 and not 3. The mask gives the same result
// whether char is signed or not.
int charactersOf(const std::vector<std::string>& lines)
{
    int count = 0;
    for (const std::string& line : lines) {
        for (const char byte : line) {
            count += (byte & 0xC0) != 0x80 ? 1 : 0;
        }
    }
    return count;
}

// Reads the process's resident memory from Linux's /proc. What follows the six characters of
// "VmRSS:" is blanks, a number and a unit; stol skips the blanks and stops at the unit. The result
// is 0 if the line is not there.
long residentKiB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::stol(line.substr(6));
        }
    }
    return 0;
}

const char* verdict(bool isMet) { return isMet ? "met" : "NOT met"; }

}

int main(int argc, char** argv)
{
    std::string peerName;
    int peerDescriptor = 0;
    // This has to come before any SDL or Tamo set-up: measurePeer starts this same program again,
    // and the child must go straight to SFML without opening Tamo's window. The name is not looked
    // at, as this benchmark has a single peer.
    if (isPeerRun(argc, argv, peerName, peerDescriptor)) {
        if constexpr (IS_SFML_FOUND) {
            return runAsPeer<TextPeerFigures>(peerDescriptor, measureSfmlText);
        }
        // Reached by a peer's run when SFML was not built in; the nonzero status makes measurePeer
        // return nothing.
        return 1;
    }
    GraphicMgrImpl::prepareVideo();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
        return 1;
    }
    // Held by pointer so that it can be destroyed before SDL_Quit at the end of main.
    auto graphics = std::make_unique<GraphicMgrImpl>(false, SCREEN_WIDTH, SCREEN_HEIGHT);
    if (!graphics->loadFont(LATIN_FONT, PEER_FONT, TEXT_SIZE) || !graphics->loadFont(JAPANESE, JAPANESE_FONT, TEXT_SIZE)
        || !graphics->loadFont(FRESH_JAPANESE, JAPANESE_FONT, TEXT_SIZE)
        || !graphics->loadFont(MANY, JAPANESE_FONT, TEXT_SIZE)
        || !graphics->loadFont(LATIN_BOLD, PEER_BOLD_FONT, TEXT_SIZE)) {
        std::fprintf(stderr, "the fonts do not load (tools/install-deps.sh installs them)\n");
        return 1;
    }
    const std::vector<std::string> latin(LINES, LINE);
    const std::vector<std::string> japanese = japaneseLines(JAPANESE_CHARACTERS, JAPANESE_LINE, 0x4E00);
    // The frame stays open until endFrame, after the last drawing, so all of Tamo's measurements
    // fall inside it.
    graphics->beginFrame();

    std::vector<std::vector<double>> rounds;
    std::vector<TextPeerFigures> peerRounds;
    for (int round = 0; round < ROUNDS; ++round) {
        if constexpr (IS_SFML_FOUND) {
            // measurePeer returns only once the child has ended, so SFML and Tamo never draw at
            // the same time. Taking turns within each round lets a slow spell of the machine fall
            // on both. A failed round adds nothing to peerRounds, which is checked before the
            // figures are printed.
            if (const std::optional<TextPeerFigures> figures = measurePeer<TextPeerFigures>("sfml")) {
                peerRounds.push_back(*figures);
            }
        }
        // The place of each closure in this list is the index that the medians below read: 0
        // Latin, 1 Japanese, 2 outlined, 3 spanned.
        rounds.push_back(medianBatchMs({[&] { drawLines(*graphics, LATIN_FONT, latin); },
                                        [&] { drawLines(*graphics, JAPANESE, japanese); },
                                        [&] { drawOutlinedLines(*graphics, LATIN_FONT, latin); },
                                        [&] { drawSpannedLines(*graphics, LATIN_FONT, latin); }}));
    }
    // Takes the median over the rounds of the one figure that `value` picks from each. With rounds
    // of 5, 9 and 6 ms it gives 6, so a single disturbed round does not move the result far.
    const auto medianOf = [&](auto value) {
        std::vector<double> values;
        for (const auto& round : rounds) {
            values.push_back(value(round));
        }
        return median(values);
    };
    const double latinMs = medianOf([](const std::vector<double>& r) { return r[0]; });
    const double japaneseMs = medianOf([](const std::vector<double>& r) { return r[1]; });
    const double outlinedMs = medianOf([](const std::vector<double>& r) { return r[2]; });
    const double spannedMs = medianOf([](const std::vector<double>& r) { return r[3]; });
    // Starts far enough above 0x4E00 to share no character with the Japanese lines already drawn,
    // provided those 2,000 end below 0x7000.
    const std::vector<std::string> fresh = japaneseLines(JAPANESE_CHARACTERS, JAPANESE_LINE, 0x7000);
    // Timed by a single batchMs and not by medianBatchMs over rounds, because the glyphs are new
    // only once.
    const double firstJapaneseMs = batchMs([&] { drawLines(*graphics, FRESH_JAPANESE, fresh); });

    // A steady frame of text already seen: the second of two alike.
    const auto steadyFrame = [&] {
        drawLines(*graphics, LATIN_FONT, latin);
        drawLines(*graphics, JAPANESE, japanese);
        drawSpannedLines(*graphics, LATIN_FONT, latin);
    };
    // Whatever the first drawing of this mix still has to allocate is spent here, before the
    // counter is read.
    steadyFrame();
    const long allocationsBefore = allocationCount();
    steadyFrame();
    const long steadyAllocations = allocationCount() - allocationsBefore;

    const long residentBefore = residentKiB();
    // Comes after the timings and the allocation count, so that these glyphs cannot disturb them.
    // 10,000 characters at 40 a line make 250 lines, all drawn at the same place, as only the
    // glyphs matter.
    for (const std::string& line : japaneseLines(MANY_GLYPHS, JAPANESE_LINE, 0x4E00)) {
        graphics->drawText(MANY, 0, 0, line.c_str(), Tamo::Color());
    }
    const long residentGrowth = residentKiB() - residentBefore;
    graphics->endFrame();

    // sizeof LINE - 1 leaves out the closing zero. It counts bytes, which equal characters only
    // while LINE is plain ASCII; the Japanese lines need charactersOf.
    const double latinCharacters = perFrame(LINES * (sizeof LINE - 1), latinMs);
    const double japaneseCharacters = perFrame(charactersOf(japanese), japaneseMs);
    const double outlinedCharacters = perFrame(LINES * (sizeof LINE - 1), outlinedMs);
    const double spannedCharacters = perFrame(LINES * (sizeof LINE - 1), spannedMs);
    // glGetString needs a current GL context, so this must run before graphics is reset.
    std::printf("GL: %s\n", reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    std::printf("drawText characters per 16 ms frame, held, median of %d rounds taking turns with SFML\n", ROUNDS);
    std::printf("  Latin (%d lines of %zu, DejaVu Sans %d px)        %9.0f\n", LINES, sizeof LINE - 1, TEXT_SIZE,
                latinCharacters);
    std::printf("  Japanese (%d distinct, IPAex Gothic %d px)       %9.0f\n", JAPANESE_CHARACTERS, TEXT_SIZE,
                japaneseCharacters);
    std::printf("  Latin outlined %d px                                %9.0f\n", OUTLINE, outlinedCharacters);
    std::printf("  Latin spanned: a bold word and a gold name     %9.0f (spanned / plain %.2fx)\n", spannedCharacters,
                spannedCharacters / latinCharacters);
    std::printf("  first drawing of %d new Japanese glyphs     %9.1f ms\n", JAPANESE_CHARACTERS, firstJapaneseMs);
    // One failed round is enough to drop SFML's figures, so that both sides' medians are over the
    // same number of rounds. Without SFML the list is empty and the other branch runs.
    if (peerRounds.size() == ROUNDS) {
        // Does for one field of TextPeerFigures what medianOf does for an index, with the field
        // named by a pointer to member.
        const auto peerMedian = [&](double TextPeerFigures::*field) {
            std::vector<double> values;
            for (const TextPeerFigures& figures : peerRounds) {
                values.push_back(figures.*field);
            }
            return median(values);
        };
        const double sfmlLatin = perFrame(LINES * (sizeof LINE - 1), peerMedian(&TextPeerFigures::latinMs));
        const double sfmlJapanese = perFrame(charactersOf(japanese), peerMedian(&TextPeerFigures::japaneseMs));
        const double sfmlFirst = peerMedian(&TextPeerFigures::firstJapaneseMs);
        const double sfmlOutlined = perFrame(LINES * (sizeof LINE - 1), peerMedian(&TextPeerFigures::outlinedLatinMs));
        std::printf("  sf::Text built once: Latin %9.0f (held / it %.2fx), Japanese %9.0f (held / it %.2fx)\n",
                    sfmlLatin, latinCharacters / sfmlLatin, sfmlJapanese, japaneseCharacters / sfmlJapanese);
        std::printf("  sf::Text with an outline thickness of %d: Latin %9.0f (held / it %.2fx)\n", OUTLINE,
                    sfmlOutlined, outlinedCharacters / sfmlOutlined);
        // This ratio is of times, so below 1 means Tamo is faster; the ratios above are of
        // characters per frame, where above 1 does.
        std::printf("  sf::Text first drawing of the new glyphs %9.1f ms (Tamo / it %.2fx)\n", sfmlFirst,
                    firstJapaneseMs / sfmlFirst);
        // The verdicts are only printed: a target not met leaves the exit status at 0. If SFML
        // draws 10,000 Latin characters a frame, Tamo needs 15,000 for "met".
        std::printf("Targets: held Latin >= 1.5x sf::Text: %s; held Japanese >= 1.2x sf::Text: %s; "
                    "held outlined Latin >= 1.0x sf::Text outlined: %s; first drawing no slower than SFML's: %s\n",
                    verdict(latinCharacters >= 1.5 * sfmlLatin), verdict(japaneseCharacters >= 1.2 * sfmlJapanese),
                    verdict(outlinedCharacters >= sfmlOutlined), verdict(firstJapaneseMs <= sfmlFirst));
    } else {
        std::printf("(SFML was not found when this was built, or its peer failed: no peer figures)\n");
    }
    std::printf("Heap allocations in a steady frame of text already seen: %ld\n", steadyAllocations);
    std::printf("After %d distinct glyphs: %d atlas pages of 1 MiB (at most %d), resident memory grew %ld KiB\n",
                MANY_GLYPHS, graphics->getGlyphPageCount(), Tamo::GlyphAtlas::PAGE_COUNT_MAX, residentGrowth);
    // Left to the end of main, the manager would be destroyed after SDL_Quit, when the SDL it was
    // created under is already shut down.
    graphics.reset();
    SDL_Quit();
    return 0;
}
