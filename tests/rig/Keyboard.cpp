#include "rig/Keyboard.h"

#include <cstdlib>
#include <sstream>

namespace rig {

KeyScript::KeyScript(const std::string& caption, const std::string& steps, bool isPointerLeft)
{
    // The search for the window is bounded, so that a window that never appears fails the
    // script instead of hanging it.
    const std::string command = "w=$(timeout 30 xdotool search --sync --name '^" + caption + "$' | head -n 1) && "
        + (isPointerLeft ? "" : "xdotool mousemove --window \"$w\" 5 5 && sleep 0.1 && ") + "xdotool " + steps;
    thread_ = std::thread([this, command] {
        status_ = std::system(command.c_str());
        isDone_ = true;
    });
}

KeyScript::~KeyScript() { join(); }

void KeyScript::join()
{
    if (thread_.joinable()) {
        thread_.join();
    }
}

std::string holdKey(const std::string& key, double seconds)
{
    std::ostringstream steps;
    steps << "keydown " << key << " sleep " << seconds << " keyup " << key << " ";
    return steps.str();
}

}
