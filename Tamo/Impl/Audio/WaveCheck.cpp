#include "Impl/Audio/WaveCheck.h"

#include "Impl/Base/LittleEndian.h"

#include <cstdint>
#include <cstring>
#include <initializer_list>

namespace Tamo {

namespace {

constexpr std::uint64_t RIFF_HEADER_SIZE = 12;
constexpr std::uint64_t CHUNK_HEADER_SIZE = 8;
// The format fields that every encoding has, and the sub-format of WAVE_FORMAT_EXTENSIBLE.
constexpr std::uint32_t FORMAT_SIZE_MIN = 16;
constexpr std::uint32_t EXTENSIBLE_SIZE_MIN = 26;
// The largest format chunk of an encoding the mixer decodes is a few dozen bytes.
constexpr std::uint32_t FORMAT_SIZE_MAX = 4096;
constexpr unsigned CHANNELS_MAX = 8;
// Real files have a handful of chunks; each costs a read, so a file of gigabytes of empty
// chunks would keep the walk going for minutes.
constexpr unsigned CHUNKS_MAX = 1024;
// Rates far below any real recording would make the conversion to the device's rate multiply
// the sample data beyond what the mixer's sizes hold.
constexpr std::uint32_t RATE_MIN = 4000;
constexpr std::uint32_t RATE_MAX = 384000;

enum FormatTag : unsigned {
    PCM = 0x0001,
    MS_ADPCM = 0x0002,
    A_LAW = 0x0006,
    MU_LAW = 0x0007,
    IMA_ADPCM = 0x0011,
    EXTENSIBLE = 0xFFFE,
};

bool readAt(std::FILE* file, std::uint64_t at, void* buffer, std::size_t size)
{
    return fseeko(file, static_cast<off_t>(at), SEEK_SET) == 0 && std::fread(buffer, 1, size, file) == size;
}

std::uint64_t sizeOf(std::FILE* file)
{
    if (fseeko(file, 0, SEEK_END) != 0) {
        return 0;
    }
    const off_t size = ftello(file);
    return size > 0 ? static_cast<std::uint64_t>(size) : 0;
}

struct Format {
    unsigned tag;
    unsigned channels;
    std::uint32_t rate;
    unsigned blockAlign;
    unsigned bits;
};

bool isIn(unsigned value, std::initializer_list<unsigned> allowed)
{
    for (unsigned a : allowed) {
        if (value == a) {
            return true;
        }
    }
    return false;
}

// Samples stored whole, as PCM and floats are, fill blocks of one sample per channel.
bool isPlainFormat(const Format& f, std::initializer_list<unsigned> bits)
{
    return isIn(f.bits, bits) && f.blockAlign == f.channels * (f.bits / 8);
}

// An ADPCM block opens with a header per channel: IMA's holds one sample, Microsoft's two.
constexpr unsigned IMA_HEADER_SIZE = 4;
constexpr unsigned MS_HEADER_SIZE = 7;

// SDL 1.2's sample formats, which the mixer keeps, have no 24- or 32-bit or float samples, so
// it refuses those after reading the whole file.
bool isEncodingSound(const Format& f)
{
    switch (f.tag) {
    case PCM:
        return isPlainFormat(f, {8, 16});
    case A_LAW:
    case MU_LAW:
        return isPlainFormat(f, {8});
    case MS_ADPCM:
        return f.channels <= 2 && f.bits == 4 && f.blockAlign >= MS_HEADER_SIZE * f.channels;
    case IMA_ADPCM:
        return f.channels <= 2 && f.bits == 4 && f.blockAlign >= IMA_HEADER_SIZE * f.channels;
    default:
        return false;
    }
}

// Beyond its header, an ADPCM block holds two 4-bit samples a byte, each decoded to 16 bits.
std::uint64_t adpcmBlockSize(const Format& f, unsigned headerSize, unsigned headerSamples)
{
    const unsigned samplesPerChannel = (f.blockAlign - headerSize * f.channels) * 2 / f.channels + headerSamples;
    return 2 * std::uint64_t{f.channels} * samplesPerChannel;
}

// The bytes that one block of a sound encoding decodes to.
std::uint64_t decodedBlockSize(const Format& f)
{
    switch (f.tag) {
    case MS_ADPCM:
        return adpcmBlockSize(f, MS_HEADER_SIZE, 2);
    case IMA_ADPCM:
        return adpcmBlockSize(f, IMA_HEADER_SIZE, 1);
    case A_LAW:
    case MU_LAW:
        return 2 * std::uint64_t{f.blockAlign};
    default:
        return f.blockAlign;
    }
}

std::string describe(const Format& f)
{
    return "an unusable format (tag " + std::to_string(f.tag) + ", " + std::to_string(f.channels) + " channels, "
        + std::to_string(f.rate) + " Hz, blocks of " + std::to_string(f.blockAlign) + " bytes, "
        + std::to_string(f.bits) + " bits)";
}

}

WaveCheck::WaveCheck(std::FILE* file)
{
    std::uint8_t header[RIFF_HEADER_SIZE];
    if (file == nullptr || !readAt(file, 0, header, sizeof header) || std::memcmp(header, "RIFF", 4) != 0
        || std::memcmp(header + 8, "WAVE", 4) != 0) {
        return;
    }
    // The RIFF size is not trusted either: the chunks are walked up to the file's real end.
    walkChunks(file, sizeOf(file));
}

// A chunk of each kind has a handler of its own, which answers whether the walk goes on: it
// ends at a refusal and at a data chunk that runs to the end of the file.
void WaveCheck::walkChunks(std::FILE* file, std::uint64_t fileSize)
{
    bool isWalking = true;
    unsigned chunkCount = 0;
    for (std::uint64_t at = RIFF_HEADER_SIZE; isWalking && fileSize >= at + CHUNK_HEADER_SIZE;) {
        if (++chunkCount > CHUNKS_MAX) {
            refuse("it has more than " + std::to_string(CHUNKS_MAX) + " chunks");
            return;
        }
        std::uint8_t header[CHUNK_HEADER_SIZE];
        if (!readAt(file, at, header, sizeof header)) {
            refuse("the file cannot be read");
            return;
        }
        const Chunk chunk{at + CHUNK_HEADER_SIZE, readLittleEndian(header + 4, 4), fileSize - at - CHUNK_HEADER_SIZE};
        if (dataOffset_ == 0) {
            noteMusicLayout(header, chunk.size);
        }
        if (std::memcmp(header, "fmt ", 4) == 0) {
            isWalking = takeFormat(file, chunk);
        } else if (std::memcmp(header, "data", 4) == 0 && dataOffset_ == 0) {
            isWalking = takeData(chunk);
        } else {
            isWalking = passOver(chunk);
        }
        at = chunk.at + chunk.size + (chunk.size & 1u);
    }
    if (verdict_ == Verdict::NOT_WAVE) {
        refuse(formatSize_ == 0 ? "it has no format chunk" : "it has no data chunk");
    }
}

bool WaveCheck::takeFormat(std::FILE* file, const Chunk& chunk)
{
    if (formatSize_ != 0) {
        return refuse("it has two format chunks");
    }
    if (chunk.size > chunk.left) {
        return refuse("its format chunk runs past the end of the file");
    }
    return checkFormat(file, chunk.at, chunk.size);
}

// The file is sound from here on unless a later chunk refuses it.
bool WaveCheck::takeData(const Chunk& chunk)
{
    if (formatSize_ == 0) {
        return refuse("its data chunk comes before any format chunk");
    }
    const bool isCutShort = chunk.size > chunk.left;
    const std::uint64_t held = isCutShort ? chunk.left : chunk.size;
    dataOffset_ = chunk.at;
    dataSize_ = held - held % blockAlign_;
    // A last block cut short counts whole, since the mixer may decode what it holds.
    decoded_.size = (held + blockAlign_ - 1) / blockAlign_ * decodedBlockSize_;
    if (dataSize_ == 0) {
        return refuse("its data chunk holds no samples");
    }
    verdict_ = isCutShort ? Verdict::CUT_SHORT : Verdict::SOUND;
    return !isCutShort;
}

bool WaveCheck::passOver(const Chunk& chunk)
{
    if (chunk.size > chunk.left) {
        return refuse("a chunk runs past the end of the file");
    }
    return true;
}

bool WaveCheck::checkFormat(std::FILE* file, std::uint64_t at, std::uint32_t size)
{
    if (size < FORMAT_SIZE_MIN || size > FORMAT_SIZE_MAX) {
        return refuse("its format chunk has " + std::to_string(size) + " bytes");
    }
    std::uint8_t fields[EXTENSIBLE_SIZE_MIN] = {};
    if (!readAt(file, at, fields, size < sizeof fields ? size : sizeof fields)) {
        return refuse("the file cannot be read");
    }
    const unsigned storedTag = readLittleEndian(fields, 2);
    Format format{storedTag, readLittleEndian(fields + 2, 2), readLittleEndian(fields + 4, 4),
                  readLittleEndian(fields + 12, 2), readLittleEndian(fields + 14, 2)};
    if (format.tag == EXTENSIBLE && size >= EXTENSIBLE_SIZE_MIN) {
        format.tag = readLittleEndian(fields + 24, 2);
    }
    if (format.channels == 0 || format.channels > CHANNELS_MAX || format.rate < RATE_MIN || format.rate > RATE_MAX
        || !isEncodingSound(format)) {
        return refuse(describe(format));
    }
    suitsMusicLoader_ =
        suitsMusicLoader_ && format.tag == PCM && storedTag == PCM && (format.bits == 8 || format.bits == 16);
    formatOffset_ = at;
    formatSize_ = size;
    blockAlign_ = format.blockAlign;
    decodedBlockSize_ = decodedBlockSize(format);
    decoded_ = {format.tag == PCM && format.bits == 8 ? 1u : 2u, format.channels, format.rate, 0};
    return true;
}

// For each chunk up to the data: the music loader reads sizes as signed ints, and before the
// format chunk skips only "fact" and "LIST" chunks.
void WaveCheck::noteMusicLayout(const std::uint8_t* chunkId, std::uint32_t size)
{
    const bool isSkippedFirst = std::memcmp(chunkId, "fact", 4) == 0 || std::memcmp(chunkId, "LIST", 4) == 0;
    const bool isInOrder = formatSize_ != 0 || isSkippedFirst || std::memcmp(chunkId, "fmt ", 4) == 0;
    const bool isPadded = (size & 1u) != 0 && std::memcmp(chunkId, "data", 4) != 0;
    suitsMusicLoader_ = suitsMusicLoader_ && isInOrder && !isPadded && size <= INT32_MAX;
}

bool WaveCheck::refuse(const std::string& problem)
{
    verdict_ = Verdict::UNSOUND;
    problem_ = problem;
    return false;
}

std::vector<std::uint8_t> WaveCheck::readRepaired(std::FILE* file) const
{
    const auto dataSize = static_cast<std::uint32_t>(dataSize_);
    std::vector<std::uint8_t> out;
    out.reserve(RIFF_HEADER_SIZE + 2 * CHUNK_HEADER_SIZE + formatSize_ + 1 + dataSize);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    appendLittleEndian(
        out, static_cast<std::uint32_t>(4 + 2 * CHUNK_HEADER_SIZE + formatSize_ + (formatSize_ & 1u) + dataSize), 4);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    appendLittleEndian(out, formatSize_, 4);
    const std::size_t formatAt = out.size();
    out.resize(formatAt + formatSize_ + (formatSize_ & 1u));
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    appendLittleEndian(out, dataSize, 4);
    const std::size_t dataAt = out.size();
    out.resize(dataAt + dataSize);
    if (!readAt(file, formatOffset_, out.data() + formatAt, formatSize_)
        || !readAt(file, dataOffset_, out.data() + dataAt, dataSize)) {
        out.clear();
    }
    return out;
}

}
