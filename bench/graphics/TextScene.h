#ifndef TAMO_BENCH_GRAPHICS_TEXTSCENE_H
#define TAMO_BENCH_GRAPHICS_TEXTSCENE_H

#include <string>
#include <vector>

// What the text benchmark draws, the same for Tamo and SFML: the Latin lines of the drawing
// benchmark in DejaVu Sans, and 2,000 distinct Japanese characters in IPAex Gothic, at the
// same pixel size; and the Latin lines with an outline of OUTLINE pixels.
namespace bench {

constexpr int OUTLINE = 2;

constexpr const char* JAPANESE_FONT = "/usr/share/fonts/opentype/ipaexfont-gothic/ipaexg.ttf";
constexpr int JAPANESE_CHARACTERS = 2000;
constexpr int JAPANESE_LINE = 40;
// For the memory after many glyphs.
constexpr int MANY_GLYPHS = 10000;

// Lines of `perLine` distinct characters the font has, `count` characters in all, from
// `first` on; UTF-8.
std::vector<std::string> japaneseLines(int count, int perLine, char32_t first);

struct TextPeerFigures {
    double latinMs;          // 200 sf::Text lines built once
    double japaneseMs;       // the Japanese lines built once
    double firstJapaneseMs;  // a new sf::Font's first drawing of the Japanese lines
    double outlinedLatinMs;  // the Latin lines with an outline thickness, built once
};

// SFML's figures, in a window of its own; false if it could not open it or load the fonts.
bool measureSfmlText(TextPeerFigures& figures);

}

#endif
