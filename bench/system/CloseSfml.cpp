// The close benchmark's game in SFML: a window that draws nothing until ESC, then closes it.
#include <SFML/Graphics.hpp>

int main()
{
    sf::RenderWindow window(sf::VideoMode(320, 240), "tamo close");
    window.setFramerateLimit(60);
    bool isRunning = true;
    while (isRunning) {
        sf::Event event;
        while (window.pollEvent(event)) {
            isRunning = isRunning && !(event.type == sf::Event::KeyPressed && event.key.code == sf::Keyboard::Escape);
        }
        window.clear();
        window.display();
    }
    window.close();
}
