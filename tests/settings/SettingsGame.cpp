// A game that starts the System, optionally toggles nothing and changes its directory, and
// ends normally, so that the settings are written back as a player's run writes them.
//     settings_game [full|window] [DIRECTORY]
// DIRECTORY, when given, becomes the current directory while the game runs.
#include <Tamo/System.h>

#include <cstring>
#include <unistd.h>

int main(int argc, char** argv)
{
    const bool isFullScreen = argc > 1 && std::strcmp(argv[1], "full") == 0;
    Tamo::System* system = Tamo::System::getInstance();
    system->initialize(isFullScreen, 320, 240, "settings game");
    if (argc > 2 && chdir(argv[2]) != 0) {
        return 2;
    }
    system->quit();
    system->run();
    system->deleteInstance();
    return 0;
}
