// A player's visit to a page: the volume screen opened with F2, the volume turned down with
// Left held for ten frames, the screen closed with Enter, then the page closed at once
// (tests/web/volume-player.js presses the keys, then aborts the game, which ends it as
// abruptly as a closed page: the library never unloads and never saves the settings at its
// end). The next visit in the same browser profile prints the volume of its settings file,
// which is there only if the change was kept in IndexedDB when the screen closed.
#include <Tamo/System.h>

#include <cstdio>
#include <cstring>
#include <exception>

namespace {

// The library reads system.ini in the directory current when it is loaded: in the page,
// the one that IndexedDB backs.
constexpr char SETTINGS_FILE[] = "/settings/system.ini";

// Prints the settings file's volume line, or that there is no file.
bool printStoredVolume()
{
    std::FILE* file = std::fopen(SETTINGS_FILE, "r");
    if (file == nullptr) {
        std::printf("no settings file\n");
        return false;
    }
    char line[256];
    while (std::fgets(line, sizeof line, file) != nullptr) {
        if (std::strncmp(line, "volume=", 7) == 0) {
            line[std::strcspn(line, "\r\n")] = '\0';  // the file's lines end in CR LF
            std::printf("%s\n", line);
        }
    }
    std::fclose(file);
    return true;
}

}

int main()
{
    try {
        Tamo::System* system = Tamo::System::getInstance();
        system->initialize(false, 320, 240, "Tamo test: volume");
        if (!printStoredVolume()) {
            system->run();
        }
    } catch (const std::exception& error) {
        Tamo::showError(error);
        return 1;
    }
    Tamo::System::getInstance()->deleteInstance();
    return 0;
}
