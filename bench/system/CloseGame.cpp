// A game that draws nothing and runs until ESC: the window whose going close_bench times, with
// the audio device open as every game has it.
#include <Tamo/System.h>

#include <cstdio>
#include <exception>

int main()
{
    try {
        Tamo::System* system = Tamo::System::getInstance();
        system->initialize(false, 320, 240, "tamo close");
        system->run();
        system->deleteInstance();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "close_game: %s\n", error.what());
        return 1;
    }
    return 0;
}
