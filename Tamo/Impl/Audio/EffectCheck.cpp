#include "Impl/Audio/EffectCheck.h"

#include <FLAC/stream_decoder.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

namespace Tamo {

namespace {

using Decoded = WaveCheck::Decoded;

// Far beyond any cap, and small enough that no size computed from it overflows.
constexpr std::uint64_t SIZE_CEILING = std::uint64_t{1} << 48;

std::uint64_t sampleBytes(std::uint64_t frames, unsigned channels, unsigned bytesPerSample)
{
    return std::min(frames, SIZE_CEILING) * channels * bytesPerSample;
}

// Reads at the file's current position, as the mixer's loaders do through their streams.
class Reader {
public:
    explicit Reader(std::FILE* file) : file_(file), size_(measure()) {}

    bool seek(std::uint64_t at) { return fseeko(file_, static_cast<off_t>(at), SEEK_SET) == 0; }
    std::uint64_t tell() const
    {
        const off_t at = ftello(file_);
        return at > 0 ? static_cast<std::uint64_t>(at) : 0;
    }
    std::uint64_t size() const { return size_; }
    std::uint64_t left() const { return size_ - std::min(size_, tell()); }
    bool read(void* buffer, std::size_t size) { return std::fread(buffer, 1, size, file_) == size; }
    // Fails, as a read would, past the end of the file.
    bool skip(std::uint64_t size) { return left() >= size && seek(tell() + size); }
    bool readLittle(std::uint32_t& value, std::size_t byteCount) { return readNumber(value, byteCount, false); }
    bool readBig(std::uint32_t& value, std::size_t byteCount) { return readNumber(value, byteCount, true); }

private:
    std::uint64_t measure()
    {
        const std::uint64_t at = tell();
        const bool isAtEnd = fseeko(file_, 0, SEEK_END) == 0;
        const std::uint64_t end = tell();
        seek(at);
        return isAtEnd ? end : 0;
    }

    bool readNumber(std::uint32_t& value, std::size_t byteCount, bool isBigEndian)
    {
        std::uint8_t bytes[4] = {};
        if (!read(bytes, byteCount)) {
            return false;
        }
        value = 0;
        for (std::size_t i = 0; i < byteCount; ++i) {
            const std::size_t at = isBigEndian ? i : byteCount - 1 - i;
            value = value << 8 | bytes[at];
        }
        return true;
    }

    std::FILE* file_;
    std::uint64_t size_;
};

// --- Ogg Vorbis: the mixer allocates the length that the last page gives (ov_pcm_total), in
// samples of the first stream's channels, and decodes no more than that.

std::size_t readOgg(void* buffer, std::size_t size, std::size_t count, void* file)
{
    return std::fread(buffer, size, count, static_cast<std::FILE*>(file));
}

int seekOgg(void* file, ogg_int64_t offset, int whence)
{
    return fseeko(static_cast<std::FILE*>(file), static_cast<off_t>(offset), whence);
}

long tellOgg(void* file) { return static_cast<long>(ftello(static_cast<std::FILE*>(file))); }

std::string findOggProblem(std::FILE* file, const SizeJudge& judge)
{
    std::rewind(file);
    OggVorbis_File vorbis;
    const ov_callbacks callbacks{readOgg, seekOgg, nullptr, tellOgg};
    if (ov_open_callbacks(file, &vorbis, nullptr, 0, callbacks) != 0) {
        return "it is not an Ogg Vorbis stream that can be read";
    }
    const ogg_int64_t frames = ov_pcm_total(&vorbis, -1);
    const vorbis_info* info = ov_info(&vorbis, -1);
    std::string problem;
    if (frames < 0 || info == nullptr || info->channels <= 0 || info->rate <= 0) {
        problem = "its length cannot be read from its last page";
    } else {
        const auto channels = static_cast<unsigned>(info->channels);
        problem = judge({2, channels, static_cast<std::uint32_t>(info->rate),
                         sampleBytes(static_cast<std::uint64_t>(frames), channels, 2)});
    }
    ov_clear(&vorbis);
    return problem;
}

// --- FLAC: the mixer allocates STREAMINFO's length at the first frame, writes every later
// frame after it without a bound, and starts a new buffer at every frame numbered 0. Its
// length is judged first; then the frames are decoded once, kept nowhere, to show that they
// follow each other from 0 and fill that length exactly.

struct FlacStream {
    bool hasInfo = false;
    FLAC__uint64 declared = 0;
    unsigned channels = 0;
    unsigned bits = 0;
    unsigned rate = 0;
    FLAC__uint64 counted = 0;
    bool isOrderly = true;
};

constexpr unsigned FLAC_CHANNELS = 2;
constexpr unsigned FLAC_BITS = 16;

FLAC__StreamDecoderWriteStatus countFlacFrame(const FLAC__StreamDecoder*, const FLAC__Frame* frame,
                                              const FLAC__int32* const[], void* data)
{
    auto& stream = *static_cast<FlacStream*>(data);
    const FLAC__FrameHeader& header = frame->header;
    if (header.number.sample_number != stream.counted || header.channels != FLAC_CHANNELS
        || header.bits_per_sample != FLAC_BITS || stream.declared - stream.counted < header.blocksize) {
        stream.isOrderly = false;
        return FLAC__STREAM_DECODER_WRITE_STATUS_ABORT;
    }
    stream.counted += header.blocksize;
    return FLAC__STREAM_DECODER_WRITE_STATUS_CONTINUE;
}

void takeFlacInfo(const FLAC__StreamDecoder*, const FLAC__StreamMetadata* metadata, void* data)
{
    auto& stream = *static_cast<FlacStream*>(data);
    if (metadata->type == FLAC__METADATA_TYPE_STREAMINFO) {
        const FLAC__StreamMetadata_StreamInfo& info = metadata->data.stream_info;
        stream = {true, info.total_samples, info.channels, info.bits_per_sample, info.sample_rate, 0, true};
    }
}

// The mixer's decoder skips what it cannot read, and so does this one.
void passOverFlacError(const FLAC__StreamDecoder*, FLAC__StreamDecoderErrorStatus, void*) {}

std::string findFlacStreamProblem(FLAC__StreamDecoder* decoder, FlacStream& stream, const SizeJudge& judge)
{
    if (!FLAC__stream_decoder_process_until_end_of_metadata(decoder) || !stream.hasInfo) {
        return "it has no STREAMINFO that can be read";
    }
    if (stream.declared == 0) {
        return "its STREAMINFO does not say how many samples it holds";
    }
    if (stream.channels != FLAC_CHANNELS || stream.bits != FLAC_BITS) {
        return "it is not 16-bit stereo, the only FLAC that the mixer's effects read";
    }
    const std::string sizeProblem =
        judge({2, stream.channels, stream.rate, sampleBytes(stream.declared, stream.channels, 2)});
    if (!sizeProblem.empty()) {
        return sizeProblem;
    }
    FLAC__stream_decoder_process_until_end_of_stream(decoder);
    if (!stream.isOrderly || stream.counted != stream.declared) {
        return "its frames do not hold the " + std::to_string(stream.declared)
            + " samples that its STREAMINFO declares, in order";
    }
    return "";
}

std::string findFlacProblem(const char* fileName, const SizeJudge& judge)
{
    FLAC__StreamDecoder* decoder = FLAC__stream_decoder_new();
    if (decoder == nullptr) {
        return "no FLAC decoder can be made";
    }
    FlacStream stream;
    std::string problem;
    if (FLAC__stream_decoder_init_file(decoder, fileName, countFlacFrame, takeFlacInfo, passOverFlacError, &stream)
        != FLAC__STREAM_DECODER_INIT_STATUS_OK) {
        problem = "it cannot be opened as FLAC";
    } else {
        problem = findFlacStreamProblem(decoder, stream, judge);
    }
    FLAC__stream_decoder_delete(decoder);
    return problem;
}

// --- AIFF and 8SVX: the mixer walks the chunks until it has the format and the samples of
// the file's kind (COMM and SSND in an AIFF file, VHDR and BODY in an 8SVX one: the others'
// chunks do not end its walk),
// allocates channels × frames × bytes (counted in 32 bits) and reads them at once; when they
// are not all there it returns without freeing the buffer or closing the file.

struct IffSamples {
    bool hasFormat = false;
    bool hasSamples = false;
    unsigned channels = 0;
    std::uint32_t frames = 0;
    unsigned bits = 0;
    std::uint32_t rate = 0;
    std::uint64_t start = 0;
    // Every chunk walked ends within the file. Where one does not, the mixer's music loader,
    // which adds the length to the position in 32 bits, may come back to the chunk for ever.
    bool isWithinFile = true;
};

// The rate as an 80-bit IEEE number, read as the mixer reads it: 0 for one that a 32-bit
// integer does not hold.
std::uint32_t extendedToRate(const std::uint8_t* bytes)
{
    if ((bytes[0] & 0x80) != 0 || bytes[0] <= 0x3F || bytes[0] > 0x40 || (bytes[0] == 0x40 && bytes[1] > 0x1C)) {
        return 0;
    }
    const std::uint32_t mantissa = static_cast<std::uint32_t>(bytes[2]) << 23
        | static_cast<std::uint32_t>(bytes[3]) << 15 | static_cast<std::uint32_t>(bytes[4]) << 7
        | static_cast<std::uint32_t>(bytes[5]) >> 1;
    return mantissa >> (29 - bytes[1]);
}

bool readIffFormat(Reader& reader, IffSamples& samples)
{
    std::uint32_t channels = 0;
    std::uint32_t bits = 0;
    std::uint8_t rate[10];
    samples.hasFormat = reader.readBig(channels, 2) && reader.readBig(samples.frames, 4) && reader.readBig(bits, 2)
        && reader.read(rate, sizeof rate);
    samples.channels = channels;
    samples.bits = bits;
    samples.rate = extendedToRate(rate);
    return samples.hasFormat;
}

bool readIffSoundStart(Reader& reader, IffSamples& samples)
{
    std::uint32_t offset = 0;
    std::uint32_t blockSize = 0;
    samples.hasSamples = reader.readBig(offset, 4) && reader.readBig(blockSize, 4);
    samples.start = reader.tell() + offset;
    return samples.hasSamples;
}

bool read8svxFormat(Reader& reader, IffSamples& samples)
{
    std::uint32_t rate = 0;
    samples.hasFormat = reader.skip(12) && reader.readBig(rate, 2);
    samples.channels = 1;
    samples.bits = 8;
    samples.rate = rate;
    return samples.hasFormat;
}

void take8svxBody(Reader& reader, std::uint32_t length, IffSamples& samples)
{
    samples.hasSamples = true;
    samples.frames = length;
    samples.start = reader.tell();
}

void readIffChunk(Reader& reader, bool isAiff, std::uint32_t type, std::uint32_t length, IffSamples& samples)
{
    const auto is = [&type](const char* name) { return std::memcmp(&type, name, 4) == 0; };
    if (isAiff && is("COMM")) {
        readIffFormat(reader, samples);
    } else if (isAiff && is("SSND")) {
        readIffSoundStart(reader, samples);
    } else if (!isAiff && is("VHDR")) {
        read8svxFormat(reader, samples);
    } else if (!isAiff && is("BODY")) {
        take8svxBody(reader, length, samples);
    }
}

// After isIff, at the first chunk.
IffSamples walkIffChunks(Reader& reader, bool isAiff)
{
    IffSamples samples;
    std::uint32_t type = 0;
    std::uint32_t length = 0;
    // The mixer stops at a chunk of length 0, and so at the end of the file.
    while (!(samples.hasFormat && samples.hasSamples) && reader.read(&type, 4) && reader.readBig(length, 4)
           && length != 0) {
        const std::uint64_t next = reader.tell() + length + (length & 1);
        samples.isWithinFile = samples.isWithinFile && next <= reader.size() + (length & 1);
        readIffChunk(reader, isAiff, type, length, samples);
        if (!reader.seek(next)) {
            break;
        }
    }
    return samples;
}

enum class IffKind { NONE, AIFF, EIGHT_SVX };

IffKind readIffKind(Reader& reader)
{
    char form[12];
    if (!reader.seek(0) || !reader.read(form, sizeof form) || std::memcmp(form, "FORM", 4) != 0) {
        return IffKind::NONE;
    }
    if (std::memcmp(form + 8, "AIFF", 4) == 0) {
        return IffKind::AIFF;
    }
    return std::memcmp(form + 8, "8SVX", 4) == 0 ? IffKind::EIGHT_SVX : IffKind::NONE;
}

std::string findIffLayoutProblem(const IffSamples& samples)
{
    if (!samples.isWithinFile) {
        return "one of its chunks runs past the end of the file";
    }
    if (!samples.hasFormat || !samples.hasSamples) {
        return "it has no format or no samples";
    }
    return "";
}

std::string findIffProblem(std::FILE* file, const SizeJudge& judge)
{
    Reader reader(file);
    const std::uint64_t fileSize = reader.size();
    const IffKind kind = readIffKind(reader);
    if (kind == IffKind::NONE) {
        return "it is neither AIFF nor 8SVX";
    }
    const IffSamples samples = walkIffChunks(reader, kind == IffKind::AIFF);
    const std::string layoutProblem = findIffLayoutProblem(samples);
    if (!layoutProblem.empty()) {
        return layoutProblem;
    }
    if ((samples.bits != 8 && samples.bits != 16) || samples.channels == 0 || samples.frames == 0
        || samples.rate == 0) {
        return "its format is not one the mixer reads, or it holds no samples";
    }
    const std::uint64_t size = sampleBytes(samples.frames, samples.channels, samples.bits / 8);
    if (size > UINT32_MAX || samples.start > fileSize || fileSize - samples.start < size) {
        return "its samples run past the end of the file";
    }
    return judge({samples.bits / 8, samples.channels, samples.rate, size});
}

// --- VOC: the mixer reads block after block and grows its buffer by what each declares:
// the bytes of a sound block, the samples of a silence block (3 bytes for up to 64 KiB), and
// a sound block cut short twice over. The blocks are walked here as it walks them.

enum VocBlock : std::uint8_t {
    VOC_END = 0,
    VOC_SOUND = 1,
    VOC_MORE = 2,
    VOC_SILENCE = 3,
    VOC_MARKER = 4,
    VOC_TEXT = 5,
    VOC_EXTENDED = 8,
    VOC_SOUND_16 = 9,
};

constexpr std::uint32_t VOC_NO_RATE = UINT32_MAX;
// The bytes before the samples of a sound block and of a newer one.
constexpr std::uint32_t VOC_SOUND_HEADER = 2;
constexpr std::uint32_t VOC_SOUND_16_HEADER = 12;

struct VocWalk {
    std::uint32_t rateCode = VOC_NO_RATE;
    bool hasExtended = false;
    // The rate that an extended block gives the sound block after it.
    std::uint32_t extendedRate = 0;
    bool isFirstSound = true;
    bool isTerminated = false;
    Decoded decoded{1, 0, 0, 0};
    std::string problem;
};

// The format of the first sound block is the format of the whole effect.
void noteVocFormat(VocWalk& walk, unsigned sampleBytes, unsigned channels, std::uint32_t rate)
{
    if (walk.isFirstSound) {
        walk.decoded.sampleBytes = sampleBytes;
        walk.decoded.channels = walk.decoded.channels == 0 ? channels : walk.decoded.channels;
        walk.decoded.rate = rate;
        walk.isFirstSound = false;
    }
}

bool takeVocRate(VocWalk& walk, std::uint32_t code)
{
    if (code == 0 || (walk.rateCode != VOC_NO_RATE && code != walk.rateCode)) {
        walk.problem = "its blocks give no rate, or different rates";
        return false;
    }
    walk.rateCode = code;
    return true;
}

// Samples that the file must hold, from where the reader is.
bool takeVocSamples(Reader& reader, VocWalk& walk, std::uint64_t size)
{
    if (reader.left() < size) {
        walk.problem = "a block of its samples runs past the end of the file";
        return false;
    }
    walk.decoded.size += size;
    return reader.skip(size);
}

bool readVocSound(Reader& reader, VocWalk& walk, std::uint32_t length)
{
    std::uint32_t code = 0;
    std::uint32_t packing = 0;
    if (!reader.readLittle(code, 1) || (!walk.hasExtended && !takeVocRate(walk, code))
        || !reader.readLittle(packing, 1)) {
        return false;
    }
    if (packing != 0 || length < VOC_SOUND_HEADER) {
        walk.problem = "a block of its samples is not plain 8-bit samples";
        return false;
    }
    noteVocFormat(walk, 1, 1,
                  walk.hasExtended ? walk.extendedRate : static_cast<std::uint32_t>(1000000.0 / (256 - code)));
    walk.hasExtended = false;
    return takeVocSamples(reader, walk, length - VOC_SOUND_HEADER);
}

bool readVocSound16(Reader& reader, VocWalk& walk, std::uint32_t length)
{
    std::uint32_t rate = 0;
    std::uint32_t bits = 0;
    std::uint32_t channels = 0;
    if (!reader.readLittle(rate, 4) || !takeVocRate(walk, rate) || !reader.readLittle(bits, 1)
        || !reader.readLittle(channels, 1) || !reader.skip(6)) {
        return false;
    }
    if ((bits != 8 && bits != 16) || channels == 0 || length < VOC_SOUND_16_HEADER) {
        walk.problem = "a block of its samples has a format the mixer does not read";
        return false;
    }
    noteVocFormat(walk, bits / 8, channels, rate);
    return takeVocSamples(reader, walk, length - VOC_SOUND_16_HEADER);
}

bool readVocSilence(Reader& reader, VocWalk& walk)
{
    std::uint32_t length = 0;
    std::uint32_t code = 0;
    if (!reader.readLittle(length, 2) || !reader.readLittle(code, 1)) {
        return false;
    }
    if (code == 0) {
        walk.problem = "a block of its silence gives no rate";
        return false;
    }
    if (walk.rateCode == VOC_NO_RATE) {
        walk.rateCode = code;
    } else if (code != walk.rateCode) {
        // As the mixer scales it, in int: by 256 less the rate, which an extended block's rate
        // of 256 makes 0, dividing the mixer by zero.
        if (walk.rateCode == 256) {
            walk.problem = "a block of its silence would have the mixer divide by zero";
            return false;
        }
        const std::int64_t scaled =
            std::int64_t{length} * (256 - std::int64_t{code}) / (256 - std::int64_t{walk.rateCode});
        length = static_cast<std::uint16_t>(scaled);
    }
    walk.decoded.size += length;
    return true;
}

bool readVocExtended(Reader& reader, VocWalk& walk)
{
    std::uint32_t code = 0;
    std::uint32_t packing = 0;
    std::uint32_t mode = 0;
    if (!reader.readLittle(code, 2) || !takeVocRate(walk, code) || !reader.readLittle(packing, 1)
        || !reader.readLittle(mode, 1)) {
        return false;
    }
    if (packing != 0) {
        walk.problem = "a block of its samples is not plain 8-bit samples";
        return false;
    }
    // The mixer divides the block's rate by the channels it has so far, which only a stereo
    // block or the first sound block sets: a mono block before them divides it by zero.
    if (mode == 0 && walk.decoded.channels == 0) {
        walk.problem = "a block of its samples would have the mixer divide by zero";
        return false;
    }
    walk.hasExtended = true;
    if (mode != 0) {
        walk.decoded.channels = 2;
    }
    walk.extendedRate = 256000000u / (65536u - code) / walk.decoded.channels;
    return true;
}

bool readVocBlockBody(Reader& reader, VocWalk& walk, std::uint32_t type, std::uint32_t length)
{
    switch (type) {
    case VOC_SOUND:
        return readVocSound(reader, walk, length);
    case VOC_SOUND_16:
        return readVocSound16(reader, walk, length);
    case VOC_MORE:
        return takeVocSamples(reader, walk, length);
    case VOC_SILENCE:
        return readVocSilence(reader, walk);
    case VOC_EXTENDED:
        return readVocExtended(reader, walk);
    case VOC_MARKER:
        return reader.skip(2 + std::uint64_t{length});
    default:
        return reader.skip(length);
    }
}

// False at the end of the blocks, or when the walk stops on a problem. The mixer takes a file
// that ends before a block's type or length for one that ends there; a block cut short after
// them makes it fail and lose the samples read so far.
bool readVocBlock(Reader& reader, VocWalk& walk)
{
    std::uint32_t type = VOC_END;
    std::uint32_t length = 0;
    if (!reader.readLittle(type, 1)) {
        return false;
    }
    walk.isTerminated = type == VOC_END;
    if (walk.isTerminated || !reader.readLittle(length, 3)) {
        return false;
    }
    const bool isRead = readVocBlockBody(reader, walk, type, length);
    if (!isRead && walk.problem.empty()) {
        walk.problem = "a block of type " + std::to_string(type) + " is cut short";
    }
    return isRead;
}

std::string findVocProblem(std::FILE* file, const SizeJudge& judge)
{
    static constexpr char SIGNATURE[] = "Creative Voice File\x1a";
    Reader reader(file);
    VocWalk walk;
    char signature[sizeof SIGNATURE - 1];
    std::uint32_t firstBlock = 0;
    if (!reader.seek(0) || !reader.read(signature, sizeof signature)
        || std::memcmp(signature, SIGNATURE, sizeof signature) != 0 || !reader.readLittle(firstBlock, 2)
        || !reader.seek(firstBlock)) {
        return "it is not a Creative Voice file";
    }
    // The mixer counts the size in 32 bits; the judge refuses any beyond them.
    while (readVocBlock(reader, walk) && walk.decoded.size <= UINT32_MAX) {}
    if (!walk.problem.empty()) {
        return walk.problem;
    }
    // Asked for more after the terminator, the mixer reads on into a buffer it has not grown.
    if (walk.isTerminated && reader.left() > 0) {
        return "more follows the block that ends it";
    }
    if (walk.isFirstSound || walk.decoded.channels == 0 || walk.decoded.rate == 0) {
        return "it holds no samples that the mixer reads";
    }
    return judge(walk.decoded);
}

}

std::string findIffMusicProblem(std::FILE* file)
{
    if (file == nullptr) {
        return "";
    }
    Reader reader(file);
    const IffKind kind = readIffKind(reader);
    return kind != IffKind::NONE ? findIffLayoutProblem(walkIffChunks(reader, kind == IffKind::AIFF)) : "";
}

std::string findOtherEffectProblem(const char* fileName, std::FILE* file, const SizeJudge& judge)
{
    char magic[4] = {};
    if (file == nullptr) {
        return "";
    }
    std::rewind(file);
    if (std::fread(magic, 1, sizeof magic, file) != sizeof magic) {
        return "";
    }
    if (std::memcmp(magic, "OggS", 4) == 0) {
        return findOggProblem(file, judge);
    }
    if (std::memcmp(magic, "fLaC", 4) == 0) {
        return findFlacProblem(fileName, judge);
    }
    if (std::memcmp(magic, "FORM", 4) == 0) {
        return findIffProblem(file, judge);
    }
    if (std::memcmp(magic, "Crea", 4) == 0) {
        return findVocProblem(file, judge);
    }
    return "";
}

}
