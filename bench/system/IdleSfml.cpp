// Frames that draw nothing in SFML, for the CPU time of an idle frame: events, a clear and a
// display, then sleep for the rest of Tamo's 16 ms. A frame is noted where its polling begins,
// as the empty game notes its frames.
#include "FrameRecorder.h"

#include <SFML/Graphics.hpp>

int main()
{
    sf::RenderWindow window(sf::VideoMode(640, 480), "frame pacing");
    bench::FrameRecorder recorder(600);
    sf::Clock clock;
    while (!recorder.isDone()) {
        recorder.mark();
        sf::Event event;
        while (window.pollEvent(event)) {}
        const sf::Time start = clock.getElapsedTime();
        window.clear();
        window.display();
        sf::sleep(sf::milliseconds(16) - (clock.getElapsedTime() - start));
    }
    recorder.print("SFML");
}
