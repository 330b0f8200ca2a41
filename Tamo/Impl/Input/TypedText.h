#ifndef TAMO_IMPL_INPUT_TYPEDTEXT_H
#define TAMO_IMPL_INPUT_TYPEDTEXT_H

#include <cstddef>

namespace Tamo {

// Characters typed in one frame: whole UTF-8 characters without control characters, in a
// fixed buffer, so that collecting them never allocates. What does not fit is dropped whole.
class TypedText {
public:
    static constexpr std::size_t SIZE_MAX_ = 255;

    // Appends the characters of the `count` bytes at `utf8` that are well formed and no control
    // character; the others are skipped.
    void append(const char* utf8, std::size_t count);
    void clear();
    const char* text() const { return bytes_; }
    std::size_t size() const { return size_; }

private:
    char bytes_[SIZE_MAX_ + 1] = {};
    std::size_t size_ = 0;
};

}

#endif
