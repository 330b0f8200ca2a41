#ifndef TAMO_TESTS_RIG_GENERATOR_H
#define TAMO_TESTS_RIG_GENERATOR_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace rig {

// The inputs of a property test, drawn from a fixed seed: the same seed gives the same cases
// with every compiler and standard library (SplitMix64, where std::uniform_int_distribution
// may differ), so that a failure printed with its seed is found again.
class Generator {
public:
    explicit Generator(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // From 0 to count - 1; count is small, so the bias of the remainder does not matter.
    std::size_t below(std::size_t count) { return static_cast<std::size_t>(next() % count); }

    template <class T> const T& pick(const std::vector<T>& choices) { return choices[below(choices.size())]; }

    // Up to `lengthMax` pieces of `pieces`, joined.
    std::string join(const std::vector<std::string>& pieces, std::size_t lengthMax)
    {
        std::string text;
        for (std::size_t count = below(lengthMax + 1); count > 0; --count) {
            text += pick(pieces);
        }
        return text;
    }

private:
    std::uint64_t state_;
};

// The bytes of `text` as C++ would spell them, for a failing case's message: a text with a
// control or a stray byte is still read exactly (every byte beyond ASCII as \xNN).
inline std::string quoted(const std::string& text)
{
    static const char HEX[] = "0123456789ABCDEF";
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '\n') {
            out += "\\n";
        } else if (byte == '"' || byte == '\\') {
            out += {'\\', c};
        } else if (byte < 0x20 || byte >= 0x7F) {
            out += {'\\', 'x', HEX[byte >> 4], HEX[byte & 15]};
        } else {
            out += c;
        }
    }
    return out + "\"";
}

}

#endif
