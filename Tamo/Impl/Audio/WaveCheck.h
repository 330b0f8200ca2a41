#ifndef TAMO_IMPL_AUDIO_WAVECHECK_H
#define TAMO_IMPL_AUDIO_WAVECHECK_H

#include "Impl/Base/RegularFile.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace Tamo {

// What the RIFF structure of a file says before the mixer reads it. SDL_mixer 1.2 trusts the
// sizes in a WAVE file: a data chunk that claims more than the file holds makes it read past
// the end, allocate what the header claims, or free a buffer twice. Only the headers and the
// format chunk are read here, never the sample data.
class WaveCheck {
public:
    enum class Verdict {
        NOT_WAVE,   // no RIFF/WAVE file (or none that opens): another format for the mixer to judge
        SOUND,      // every chunk lies within the file and the format is one the mixer decodes
        CUT_SHORT,  // sound, except that the data chunk runs past the end of the file
        UNSOUND,    // nothing the mixer should be given; getProblem says why
    };

    using OpenFile = RegularFile::Stream;

    // The samples of a file that is sound or cut short as the mixer decodes them, before it
    // converts them to its device: 8-bit PCM stays unsigned bytes, every other encoding
    // becomes signed 16-bit samples. `size` is in bytes.
    struct Decoded {
        unsigned sampleBytes;
        unsigned channels;
        std::uint32_t rate;
        std::uint64_t size;
    };

    // Inspects an open file from its start; a null file is NOT_WAVE.
    explicit WaveCheck(std::FILE* file);

    Verdict getVerdict() const { return verdict_; }
    const std::string& getProblem() const { return problem_; }
    // The sample bytes that the file really holds, whole blocks only.
    std::uint64_t getDataSize() const { return dataSize_; }
    // The decoded samples of those whole blocks (see Decoded).
    const Decoded& getDecoded() const { return decoded_; }
    // Whether the mixer's music loader reads the file as it is laid out. That loader takes
    // only a format chunk first (after "fact" or "LIST" chunks), of 8- or 16-bit PCM; it
    // passes over later chunks without their pad byte, so after one of odd size it loses its
    // place and loops at the end of the file for ever; and when it fails once it has read the
    // format, it frees that chunk twice.
    bool suitsMusicLoader() const { return suitsMusicLoader_; }

    // For a CUT_SHORT file: a canonical WAVE file of its format chunk and the samples it really
    // holds, with sizes that say so. Empty when the file cannot be read again.
    std::vector<std::uint8_t> readRepaired(std::FILE* file) const;

private:
    // A chunk as its header gives it: where its contents start, the size it declares and the
    // bytes that the file holds from there on.
    struct Chunk {
        std::uint64_t at;
        std::uint32_t size;
        std::uint64_t left;
    };

    void walkChunks(std::FILE* file, std::uint64_t fileSize);
    bool takeFormat(std::FILE* file, const Chunk& chunk);
    bool takeData(const Chunk& chunk);
    bool passOver(const Chunk& chunk);
    // Notes the format chunk at `at`, or refuses the file and answers false.
    bool checkFormat(std::FILE* file, std::uint64_t at, std::uint32_t size);
    void noteMusicLayout(const std::uint8_t* chunkId, std::uint32_t size);
    // Always false, the answer of a handler that refuses.
    bool refuse(const std::string& problem);

    Verdict verdict_ = Verdict::NOT_WAVE;
    std::string problem_;
    std::uint64_t formatOffset_ = 0;
    std::uint32_t formatSize_ = 0;
    std::uint32_t blockAlign_ = 0;
    // The bytes that a block of the stored encoding decodes to.
    std::uint64_t decodedBlockSize_ = 0;
    Decoded decoded_{};
    std::uint64_t dataOffset_ = 0;
    std::uint64_t dataSize_ = 0;
    bool suitsMusicLoader_ = true;
};

}

#endif
