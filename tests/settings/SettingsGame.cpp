// A game that starts the System, optionally changes its directory, and ends normally, so
// that the settings are written back as a player's run writes them.
//     settings_game [full|window|play|idle] [DIRECTORY]
// "play" opens a window and runs until ESC, with the first virtual input labelled for the
// key screen; the others end at once. "idle" is a program that links the library, as a tool
// or a unit test does, and gets and deletes the System without starting it. DIRECTORY, when
// given, becomes the current directory while the game runs.
#include <Tamo/InputMgr.h>
#include <Tamo/System.h>

#include <cstring>
#include <unistd.h>

int main(int argc, char** argv)
{
    const bool isFullScreen = argc > 1 && std::strcmp(argv[1], "full") == 0;
    const bool isPlayed = argc > 1 && std::strcmp(argv[1], "play") == 0;
    Tamo::System* system = Tamo::System::getInstance();
    if (argc > 1 && std::strcmp(argv[1], "idle") == 0) {
        system->deleteInstance();
        return 0;
    }
    system->initialize(isFullScreen, 320, 240, "settings game");
    if (argc > 2 && chdir(argv[2]) != 0) {
        return 2;
    }
    if (isPlayed) {
        system->getInputMgr()->setVirtualButton(Tamo::VC1_LEFT, "Move left", 0, 0, 0, 0);
    } else {
        system->quit();
    }
    system->run();
    system->deleteInstance();
    return 0;
}
