#ifndef TAMO_SETTINGS_SETTINGSTEXT_H
#define TAMO_SETTINGS_SETTINGSTEXT_H

#include <string>

namespace Tamo {

// What reading a settings file came to.
struct SettingsText {
    enum class Outcome {
        READ,        // `content` holds the whole file
        NOT_OPENED,  // no such file, or one the player may not read
        REFUSED,     // something is there, but no settings file: `refusal` says why
    };
    Outcome outcome;
    std::string content;
    std::string refusal;
};

// Reads a settings file whole: a regular file of at most 1 MiB (a real one is a few kB). It is
// opened without blocking, so that a FIFO is refused instead of waiting for a writer for ever;
// a directory, a device or anything else that is not a regular file, and a larger file, are
// refused unread.
SettingsText readSettingsText(const std::string& fileName);

}

#endif
