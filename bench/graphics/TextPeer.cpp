/*
 * Times SFML drawing the text benchmark's lines, in the process that TextBench starts as its peer.
 * textsOf turns UTF-8 lines into placed sf::Text objects and drawAll draws them; measureSfmlText
 * prepares the texts before timing, takes medians for the lines drawn repeatedly, and times the
 * new glyphs last, on a font of their own.
 */
#include "BenchScene.h"
#include "TextScene.h"

#include <SFML/Graphics.hpp>

#include <memory>

namespace bench {

namespace {

// Each sf::Text keeps a pointer to `font`, so the font must outlive the texts returned and must
// not move.
std::vector<sf::Text> textsOf(const std::vector<std::string>& lines, const sf::Font& font, int outline = 0)
{
    std::vector<sf::Text> texts;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // An sf::String made straight from a std::string would read the bytes by the locale, so
        // the UTF-8 is decoded explicitly.
        texts.emplace_back(sf::String::fromUtf8(lines[i].begin(), lines[i].end()), font, TEXT_SIZE);
        texts.back().setPosition(0.0f, static_cast<float>((i * 16) % SCREEN_HEIGHT));
        texts.back().setFillColor(sf::Color::Yellow);
        texts.back().setOutlineThickness(static_cast<float>(outline));
        texts.back().setOutlineColor(sf::Color::Black);
    }
    return texts;
}

void drawAll(sf::RenderWindow& window, const std::vector<sf::Text>& texts)
{
    for (const sf::Text& text : texts) {
        window.draw(text);
    }
}

}

bool measureSfmlText(TextPeerFigures& figures)
{
    sf::RenderWindow window(sf::VideoMode(SCREEN_WIDTH, SCREEN_HEIGHT), "SFML text peer");
    sf::Font latin;
    sf::Font japanese;
    if (!window.setActive(true) || !latin.loadFromFile(PEER_FONT) || !japanese.loadFromFile(JAPANESE_FONT)) {
        return false;
    }
    const std::vector<sf::Text> latinTexts = textsOf(std::vector<std::string>(LINES, LINE), latin);
    const std::vector<std::string> japaneseText = japaneseLines(JAPANESE_CHARACTERS, JAPANESE_LINE, 0x4E00);
    const std::vector<sf::Text> japaneseTexts = textsOf(japaneseText, japanese);
    const std::vector<sf::Text> outlinedTexts = textsOf(std::vector<std::string>(LINES, LINE), latin, OUTLINE);
    const std::vector<double> medians =
        medianBatchMs({[&] { drawAll(window, latinTexts); }, [&] { drawAll(window, japaneseTexts); },
                       [&] { drawAll(window, outlinedTexts); }});
    // The medians come in the order of the closures above.
    figures.latinMs = medians[0];
    figures.japaneseMs = medians[1];
    figures.outlinedLatinMs = medians[2];
    // New glyphs: characters neither font has drawn yet, in a font loaded anew.
    sf::Font fresh;
    if (!fresh.loadFromFile(JAPANESE_FONT)) {
        // runAsPeer sends nothing on false, so the three figures already filled are dropped too.
        return false;
    }
    const std::vector<sf::Text> freshTexts = textsOf(japaneseLines(JAPANESE_CHARACTERS, JAPANESE_LINE, 0x7000), fresh);
    // SFML 2 loads glyphs when a text is first drawn, not when it is constructed, so their cost
    // falls inside this timing.
    figures.firstJapaneseMs = batchMs([&] { drawAll(window, freshTexts); });
    return true;
}

}
