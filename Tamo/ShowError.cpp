#include <Tamo/System.h>

#include "Impl/Base/Cp932.h"
#include "Impl/Base/ErrorOutput.h"
#include "Impl/Graphics/MessageBox.h"
#include "Impl/Replay/RunOptions.h"

#include <string>

namespace Tamo {

namespace {

constexpr char CAPTION[] = "TAMOLIB";

// The Japanese line, and for an environment failure a second line in English that ends with
// what SDL or SDL_mixer said.
std::string textOf(const std::exception& error)
{
    std::string text = utf8FromCp932(error.what());
    const auto* environmentError = dynamic_cast<const EnvironmentError*>(&error);
    if (environmentError != nullptr) {
        text += "\n" + environmentError->getExplanation();
        if (!environmentError->getPlatformError().empty()) {
            text += ": " + environmentError->getPlatformError();
        }
    }
    return text;
}

}

// Standard error first: a box can wait for ever where nobody sees it (an X server of
// xvfb-run), and the terminal or the log then still has the message.
void showError(const std::exception& error)
{
    const std::string text = textOf(error);
    writeErrorLine(std::string(CAPTION) + ": " + text + "\n");
    if (!isRunUnattended()) {
        showMessageBox(CAPTION, text);
    }
}

}
