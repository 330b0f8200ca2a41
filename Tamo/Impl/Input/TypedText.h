#ifndef TAMO_IMPL_INPUT_TYPEDTEXT_H
#define TAMO_IMPL_INPUT_TYPEDTEXT_H

#include <cstddef>
#include <cstring>

namespace Tamo {

namespace TypedCharacters {
// Appends to the `size` bytes at `bytes` the characters of the `count` bytes at `utf8` that are
// well formed and no control character, each only if it fits whole within `sizeMax` bytes, and
// terminates them; returns the new size.
std::size_t append(char* bytes, std::size_t size, std::size_t sizeMax, const char* utf8, std::size_t count);
// The bytes of the longest run of whole characters at the start of `text`, well-formed UTF-8
// of `size` bytes, that fits within `room` bytes.
std::size_t wholeWithin(const char* text, std::size_t size, std::size_t room);
}

// Typed characters: whole UTF-8 characters without control characters, in a fixed buffer of
// `SizeMax` bytes, so that collecting them never allocates. What does not fit is dropped whole.
template <std::size_t SizeMax> class TypedTextOf {
public:
    static constexpr std::size_t SIZE_MAX_ = SizeMax;

    // Appends the characters of the `count` bytes at `utf8` that are well formed and no control
    // character; the others are skipped.
    void append(const char* utf8, std::size_t count)
    {
        size_ = TypedCharacters::append(bytes_, size_, SizeMax, utf8, count);
    }
    // Moves as many characters from the front as fit into `to` there, whole and in order.
    template <std::size_t ToSizeMax> void moveFrontInto(TypedTextOf<ToSizeMax>& to)
    {
        const std::size_t moved = TypedCharacters::wholeWithin(bytes_, size_, ToSizeMax - to.size());
        to.append(bytes_, moved);
        size_ -= moved;
        std::memmove(bytes_, bytes_ + moved, size_ + 1);
    }
    void clear()
    {
        size_ = 0;
        bytes_[0] = '\0';
    }
    const char* text() const { return bytes_; }
    std::size_t size() const { return size_; }

private:
    char bytes_[SizeMax + 1] = {};
    std::size_t size_ = 0;
};

// One frame's: a recording holds it with a length of one byte.
using TypedText = TypedTextOf<255>;
// What the frames have still to give when more is typed between two of them than one holds:
// what a typing tool sends, some 5,000 characters a second, while the game is stopped for three
// seconds, given out in about 65 frames, a second.
using TypedBacklog = TypedTextOf<std::size_t{16} * 1024>;

}

#endif
