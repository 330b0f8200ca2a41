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
    int size() const { return static_cast<int>(calls_.size()); }
    // The recorded calls at positions `from` to `to` (excluded) whose text starts with
    // `prefix`, e.g. "glTexCoord2f(".
    std::vector<std::string> callsOf(const std::string& prefix, int from = 0, int to = END) const;
    // Every call recorded from position `from` on.
    std::vector<std::string> callsFrom(int from) const;
    bool contains(const std::string& call) const;
    // Position of the first call from position `from` on starting with `prefix`, or -1.
    int indexOf(const std::string& prefix, int from = 0) const;
    // Position of the last call from position `from` on starting with `prefix`, or -1.
    int lastIndexOf(const std::string& prefix, int from = 0) const;

    // A `to` past every recorded call.
    static constexpr int END = -1;

private:
    static bool startsWith(const std::string& call, const std::string& prefix);
    int clamped(int position) const;

    std::vector<std::string> calls_;
};

Log& log();

// Formats a call's line: call("SDL_Init", 560) gives "SDL_Init(560)".
template <typename... Args> std::string call(const char* name, const Args&... args);

std::string argument(int value);
std::string argument(unsigned int value);
std::string argument(double value);
std::string argument(const char* value);
std::string argument(const void* value);

template <typename... Args> std::string call(const char* name, const Args&... args)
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
template <typename Knobs> Knobs& knobs()
{
    static Knobs state;
    static const Resetter resetter([] { state = Knobs(); });
    return state;
}

}

#endif
