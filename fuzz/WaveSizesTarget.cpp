// The WAVE check and the real mixer at the sizes that matter: the input describes a file,
// which is written sparsely, so that loading meets data chunks and files of gigabytes (the
// holes read as silence) from inputs of a few dozen bytes. Every load succeeds or fails
// without a crash, a leak or a hang, within the fuzzer's bounds on memory and time.
//
// The input, little-endian, with bytes past its end read as zero:
//   16 bytes  the format chunk's common fields as stored (tag, channels, rate, byte rate,
//             block size, bits)
//    1 byte   how many bytes of the input after the description extend the format chunk
//    4 bytes  the RIFF size
//    4 bytes  the size that the data chunk declares
//    5 bytes  the bytes that the file really holds after the data chunk's header (to 16 GiB)
//   then the format chunk's extension, then the first samples.
#include "WaveLoad.h"

#include <cstdint>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

constexpr std::size_t FORMAT_FIELDS_SIZE = 16;
constexpr std::size_t DESCRIPTION_SIZE = FORMAT_FIELDS_SIZE + 1 + 4 + 4 + 5;
constexpr std::uint64_t HELD_MAX = (std::uint64_t{1} << 34) - 1;

// The input's bytes with zeros past its end.
class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::uint8_t at(std::size_t i) const { return i < size_ ? data_[i] : 0; }

    std::uint64_t littleEndian(std::size_t at, int count) const
    {
        std::uint64_t value = 0;
        for (int i = count - 1; i >= 0; --i) {
            value = value << 8 | this->at(at + static_cast<std::size_t>(i));
        }
        return value;
    }

    std::string bytes(std::size_t at, std::size_t count) const
    {
        std::string out;
        for (std::size_t i = at; i < at + count; ++i) {
            out.push_back(static_cast<char>(this->at(i)));
        }
        return out;
    }

    // How many bytes the input holds from `at` on.
    std::size_t sizeFrom(std::size_t at) const { return size_ > at ? size_ - at : 0; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
};

void appendLittleEndian(std::string& out, std::uint64_t value, int count)
{
    for (int i = 0; i < count; ++i) {
        out.push_back(static_cast<char>(value >> (8 * i)));
    }
}

// Everything up to the samples: the RIFF header, the format chunk with its pad byte and the
// data chunk's header.
std::string headersOf(const Input& input)
{
    const std::size_t extensionSize = input.at(FORMAT_FIELDS_SIZE);
    std::string out = "RIFF";
    appendLittleEndian(out, input.littleEndian(FORMAT_FIELDS_SIZE + 1, 4), 4);
    out += "WAVEfmt ";
    appendLittleEndian(out, FORMAT_FIELDS_SIZE + extensionSize, 4);
    out += input.bytes(0, FORMAT_FIELDS_SIZE) + input.bytes(DESCRIPTION_SIZE, extensionSize);
    if (extensionSize % 2 != 0) {
        out.push_back('\0');
    }
    out += "data";
    appendLittleEndian(out, input.littleEndian(FORMAT_FIELDS_SIZE + 5, 4), 4);
    return out;
}

// The file that the input describes, whose bytes beyond the input's samples are a hole.
bool writeSparse(const std::string& fileName, const Input& input)
{
    const std::uint64_t held = input.littleEndian(FORMAT_FIELDS_SIZE + 9, 5) & HELD_MAX;
    const std::size_t samplesAt = DESCRIPTION_SIZE + input.at(FORMAT_FIELDS_SIZE);
    const std::uint64_t given = input.sizeFrom(samplesAt);
    const std::string samples = input.bytes(samplesAt, static_cast<std::size_t>(given < held ? given : held));
    const std::string head = headersOf(input) + samples;
    const int fd = open(fileName.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) {
        return false;
    }
    const bool isWritten = write(fd, head.data(), head.size()) == static_cast<ssize_t>(head.size())
        && ftruncate(fd, static_cast<off_t>(head.size() - samples.size() + held)) == 0;
    close(fd);
    return isWritten;
}

}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::openMixer();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string& fileName = fuzz::scratchFileName();
    if (writeSparse(fileName, Input(data, size))) {
        fuzz::loadAsSoundAndMusic(fileName);
    }
    unlink(fileName.c_str());
    return 0;
}
