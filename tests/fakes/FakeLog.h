#ifndef TAMO_TESTS_FAKES_FAKELOG_H
#define TAMO_TESTS_FAKES_FAKELOG_H

#include <string>
#include <vector>

// The link seam: the library's sources are linked against these fakes of SDL, SDL_mixer,
// GL and libpng. Every fake records its call, with its arguments, as one line of text in
// call order, e.g. "SDL_SetVideoMode(800, 600, 0, 0x2)". Each API's fake file keeps its own
// knobs (results to return, failures to simulate) in a struct beside it.
namespace fake {

class Log {
public:
    void record(const std::string& call);
    void clear();
    const std::vector<std::string>& calls() const { return calls_; }
    // The recorded calls whose text starts with `prefix`, e.g. "glTexCoord2f(".
    std::vector<std::string> callsOf(const std::string& prefix) const;
    bool contains(const std::string& call) const;
    // Position of the first call starting with `prefix`, or -1.
    int indexOf(const std::string& prefix) const;

private:
    std::vector<std::string> calls_;
};

Log& log();

// Formats a call's line: call("SDL_Init", 560) gives "SDL_Init(560)".
template <typename... Args>
std::string call(const char* name, const Args&... args);

std::string argument(int value);
std::string argument(unsigned int value);
std::string argument(double value);
std::string argument(const char* value);
std::string argument(const void* value);

template <typename... Args>
std::string call(const char* name, const Args&... args)
{
    std::string line = std::string(name) + "(";
    const char* separator = "";
    ((line += separator, line += argument(args), separator = ", "), ...);
    return line + ")";
}

// Clears every fake's log and knobs; call it at the start of each test.
void resetAll();

// Registered for each API's knobs so that resetAll reaches them.
struct Resetter {
    explicit Resetter(void (*reset)());
};

// The one set of knobs of type Knobs, which resetAll sets back to its defaults.
template <typename Knobs>
Knobs& knobs()
{
    static Knobs state;
    static const Resetter resetter([] { state = Knobs(); });
    return state;
}

}

#endif
