#include "fakes/FakeLog.h"

#include <algorithm>
#include <cstdio>

namespace fake {

void Log::record(const std::string& call) { calls_.push_back(call); }
void Log::clear() { calls_.clear(); }

std::vector<std::string> Log::callsOf(const std::string& prefix) const
{
    std::vector<std::string> found;
    std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(found),
                 [&](const std::string& c) { return c.compare(0, prefix.size(), prefix) == 0; });
    return found;
}

bool Log::contains(const std::string& call) const
{
    return std::find(calls_.begin(), calls_.end(), call) != calls_.end();
}

int Log::indexOf(const std::string& prefix) const
{
    for (std::size_t i = 0; i < calls_.size(); ++i) {
        if (calls_[i].compare(0, prefix.size(), prefix) == 0) {
            return static_cast<int>(i);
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
    for (auto reset : resetters()) {
        reset();
    }
}

}
