/*
 * Keeps the calls made to the fakes as an ordered list of text lines, and turns call arguments
 * into that text. A test can note size() before an action and pass it as the start of a later
 * search, to see only what the action caused. resetAll empties the list and runs the reset
 * functions that the knobs registered.
 */
#include "fakes/FakeLog.h"

#include <algorithm>
#include <cstdio>

namespace fake {

void Log::record(const std::string& call) { calls_.push_back(call); }
void Log::clear() { calls_.clear(); }

bool Log::startsWith(const std::string& call, const std::string& prefix)
{
    // A call shorter than the prefix compares unequal, so it needs no length check.
    return call.compare(0, prefix.size(), prefix) == 0;
}

// Positions outside the log are taken as its nearest end.
int Log::clamped(int position) const { return std::clamp(position, 0, size()); }

std::vector<std::string> Log::callsOf(const std::string& prefix, int from, int to) const
{
    const int begin = clamped(from);
    // END is -1 and must be tested before clamping, which would turn it into 0. The max makes a
    // range such as 5 to 3 empty instead of reversed.
    const int end = std::max(begin, to == END ? size() : clamped(to));
    std::vector<std::string> found;
    std::copy_if(calls_.begin() + begin, calls_.begin() + end, std::back_inserter(found),
                 [&](const std::string& c) { return startsWith(c, prefix); });
    return found;
}

std::vector<std::string> Log::callsFrom(int from) const
{
    return std::vector<std::string>(calls_.begin() + clamped(from), calls_.end());
}

bool Log::contains(const std::string& call) const
{
    return std::find(calls_.begin(), calls_.end(), call) != calls_.end();
}

int Log::indexOf(const std::string& prefix, int from) const
{
    for (int i = clamped(from); i < size(); ++i) {
        if (startsWith(calls_[i], prefix)) {
            return i;
        }
    }
    return -1;
}

int Log::lastIndexOf(const std::string& prefix, int from) const
{
    for (int i = size() - 1; i >= clamped(from); --i) {
        if (startsWith(calls_[i], prefix)) {
            return i;
        }
    }
    return -1;
}

Log& log()
{
    static Log instance;
    return instance;
}

std::string argument(int value) { return std::to_string(value); }
std::string argument(unsigned int value) { return std::to_string(value); }
// The quotes keep the text "NULL" apart from a null pointer.
std::string argument(const char* value) { return value == nullptr ? "NULL" : '"' + std::string(value) + '"'; }
std::string argument(const void* value) { return value == nullptr ? "NULL" : "ptr"; }

std::string argument(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

namespace {

std::vector<void (*)()>& resetters()
{
    static std::vector<void (*)()> all;
    return all;
}

}

Resetter::Resetter(void (*reset)()) { resetters().push_back(reset); }

void resetAll()
{
    log().clear();
    // Knobs register on first use, so any not reached here still have their defaults.
    for (auto reset : resetters()) {
        reset();
    }
}

}
