// The same start-up in SFML: a 640 x 480 window, the PNG loaded into a texture, one frame
// drawn and shown, and the end of the process.
#include "StartUpMark.h"

#include <SFML/Graphics.hpp>

int main(int argc, char** argv)
{
    const bench::StartUpMarks marks(argc, argv);
    {
        sf::RenderWindow window(sf::VideoMode(640, 480), "start-up");
        marks.mark();
        sf::Texture sheet;
        if (!sheet.loadFromFile(bench::STARTUP_IMAGE)) {
            return 1;
        }
        marks.mark();
        window.clear();
        window.draw(sf::Sprite(sheet));
        window.display();
        marks.mark();
    }
    marks.mark();
    return 0;
}
