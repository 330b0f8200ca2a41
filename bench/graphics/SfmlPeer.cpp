/*
 * Times SFML drawing the benchmark's sprites and text lines, and fills a PeerFigures with the
 * medians. measureSfml loads the sheets and the font and prepares the vertex arrays and texts
 * first, then lists one closure for each way of drawing and has medianBatchMs time them together.
 * The order in which the closures are pushed is all that ties a median to its field, so pushes and
 * indices must change together.
 */
#include "SfmlPeer.h"

#include "BenchScene.h"

#include <SFML/Graphics.hpp>

namespace bench {

namespace {

sf::VertexArray makeQuads(const std::vector<Sprite>& sprites)
{
    sf::VertexArray quads(sf::Quads);
    // The corners go round the square, as sf::Quads expects; another order would fold it. The same
    // offsets serve the texels, since SFML takes texture coordinates in pixels.
    const float corners[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const Sprite& s : sprites) {
        for (const auto& c : corners) {
            quads.append(sf::Vertex(sf::Vector2f(s.x + c[0] * SPRITE_SIZE, s.y + c[1] * SPRITE_SIZE), sf::Color::White,
                                    sf::Vector2f(s.u + c[0] * SPRITE_SIZE, s.v + c[1] * SPRITE_SIZE)));
        }
    }
    return quads;
}

}

bool measureSfml(PeerFigures& figures)
{
    sf::RenderWindow window(sf::VideoMode(SCREEN_WIDTH, SCREEN_HEIGHT), "SFML peer");
    if (!window.setActive(true)) {
        return false;
    }
    sf::Texture sheets[2];
    sf::Font font;
    if (!sheets[0].loadFromFile(SHEETS[0]) || !sheets[1].loadFromFile(SHEETS[1]) || !font.loadFromFile(PEER_FONT)) {
        return false;
    }
    std::vector<sf::VertexArray> quads;
    for (int count : SPRITE_COUNTS) {
        quads.push_back(makeQuads(makeSprites(count)));
    }
    std::vector<sf::Text> texts;
    for (int i = 0; i < LINES; ++i) {
        texts.emplace_back(LINE, font, TEXT_SIZE);
        texts.back().setPosition(0.0f, static_cast<float>((i * 16) % SCREEN_HEIGHT));
        texts.back().setFillColor(sf::Color::Yellow);
    }
    std::vector<std::function<void()>> ways;
    for (const sf::Texture& sheet : sheets) {
        for (const sf::VertexArray& array : quads) {
            // The closure refers to the elements of sheets and quads themselves, so quads must not
            // grow once the first closure exists.
            ways.push_back([&] { window.draw(array, &sheet); });
        }
    }
    ways.push_back([&] {
        for (const sf::Text& text : texts) {
            window.draw(text);
        }
    });
    // Setting the same string again keeps the geometry, so the line is emptied first.
    ways.push_back([&] {
        for (sf::Text& text : texts) {
            text.setString("");
            text.setString(LINE);
            window.draw(text);
        }
    });
    const std::vector<double> medians = medianBatchMs(ways);
    for (int sheet = 0; sheet < 2; ++sheet) {
        for (int count = 0; count < 2; ++count) {
            // Sheet is the outer loop of the pushes, so sheet 1 with count 0 is medians[2]. The
            // texts follow at 4 and 5, and a third sprite count would shift them.
            figures.sprites.ms[sheet][count] = medians[sheet * 2 + count];
        }
    }
    figures.cachedTextMs = medians[4];
    figures.rebuiltTextMs = medians[5];
    return true;
}

}
