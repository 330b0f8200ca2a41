// The close benchmark's game in SFML, its tutorial's loop: a window that draws nothing, closed
// as soon as the events bring ESC (the clear and the display after do nothing once it is).
#include <SFML/Graphics.hpp>

int main()
{
    sf::RenderWindow window(sf::VideoMode(320, 240), "tamo close");
    window.setFramerateLimit(60);
    while (window.isOpen()) {
        sf::Event event;
        while (window.pollEvent(event)) {
            if (event.type == sf::Event::KeyPressed && event.key.code == sf::Keyboard::Escape) {
                window.close();
            }
        }
        window.clear();
        window.display();
    }
}
