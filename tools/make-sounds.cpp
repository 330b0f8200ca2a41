// Writes Tamo's sound assets, so that none has to come from elsewhere:
//   GAME_DIR  effects and a looping music piece for games such as the demo
//   TEST_DIR  a tone of known peak for the audio tests, and files that must fail to load
// Usage: make-sounds GAME_DIR TEST_DIR
// The output is the same on every run, byte for byte: the noise comes from a fixed seed.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int SAMPLE_RATE = 22050;
constexpr double PI = 3.14159265358979323846;

using Samples = std::vector<std::int16_t>;
using Bytes = std::vector<std::uint8_t>;

void appendLittleEndian(Bytes& out, std::uint32_t value, int byteCount)
{
    for (int i = 0; i < byteCount; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

void appendText(Bytes& out, const char* text)
{
    for (const char* p = text; *p != '\0'; ++p) {
        out.push_back(static_cast<std::uint8_t>(*p));
    }
}

// A canonical 44-byte header: PCM, mono, 16-bit signed little-endian samples.
Bytes wavFile(const Samples& samples)
{
    const std::uint32_t dataSize = static_cast<std::uint32_t>(samples.size() * 2);
    Bytes out;
    appendText(out, "RIFF");
    appendLittleEndian(out, 36 + dataSize, 4);
    appendText(out, "WAVEfmt ");
    appendLittleEndian(out, 16, 4);
    appendLittleEndian(out, 1, 2);
    appendLittleEndian(out, 1, 2);
    appendLittleEndian(out, SAMPLE_RATE, 4);
    appendLittleEndian(out, SAMPLE_RATE * 2, 4);
    appendLittleEndian(out, 2, 2);
    appendLittleEndian(out, 16, 2);
    appendText(out, "data");
    appendLittleEndian(out, dataSize, 4);
    for (std::int16_t sample : samples) {
        appendLittleEndian(out, static_cast<std::uint16_t>(sample), 2);
    }
    return out;
}

std::uint32_t oggCrc(const Bytes& page)
{
    std::uint32_t crc = 0;
    for (std::uint8_t byte : page) {
        crc ^= static_cast<std::uint32_t>(byte) << 24;
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc & 0x80000000u) != 0 ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
        }
    }
    return crc;
}

// The first page of an Ogg Vorbis stream, holding the identification header and nothing
// else: a real start of a file whose comment and setup headers, and all audio, are cut off.
Bytes truncatedOggFile()
{
    Bytes header;
    header.push_back(1);
    appendText(header, "vorbis");
    appendLittleEndian(header, 0, 4);  // version
    header.push_back(1);               // channels
    appendLittleEndian(header, SAMPLE_RATE, 4);
    appendLittleEndian(header, 0, 4);      // maximum bit rate
    appendLittleEndian(header, 64000, 4);  // nominal bit rate
    appendLittleEndian(header, 0, 4);      // minimum bit rate
    header.push_back(0xB8);                // block sizes 2^8 and 2^11
    header.push_back(1);                   // framing

    Bytes page;
    appendText(page, "OggS");
    page.push_back(0);               // version
    page.push_back(2);               // first page of the stream
    appendLittleEndian(page, 0, 4);  // granule position, low and high words
    appendLittleEndian(page, 0, 4);
    appendLittleEndian(page, 0x54616D6F, 4);  // stream serial number
    appendLittleEndian(page, 0, 4);           // page sequence number
    appendLittleEndian(page, 0, 4);           // checksum, filled in below
    page.push_back(1);                        // one segment
    page.push_back(static_cast<std::uint8_t>(header.size()));
    page.insert(page.end(), header.begin(), header.end());
    const std::uint32_t crc = oggCrc(page);
    for (int i = 0; i < 4; ++i) {
        page[22 + i] = static_cast<std::uint8_t>(crc >> (8 * i));
    }
    return page;
}

int sampleCount(double seconds) { return static_cast<int>(seconds * SAMPLE_RATE); }

std::int16_t toSample(double value) { return static_cast<std::int16_t>(std::lround(value * 32767.0)); }

// Rises over `attack` seconds and falls over `release` seconds at the end, so that notes
// join without clicks.
double envelope(int i, int count, double attack, double release)
{
    const double t = static_cast<double>(i) / SAMPLE_RATE;
    const double left = static_cast<double>(count - i) / SAMPLE_RATE;
    return std::fmin(1.0, std::fmin(t / attack, left / release));
}

// A pure sine of constant amplitude: its peak is `amplitude` x 32767, to the sample.
Samples tone(double frequency, double seconds, double amplitude)
{
    Samples out(sampleCount(seconds));
    for (int i = 0; i < static_cast<int>(out.size()); ++i) {
        out[i] = toSample(amplitude * std::sin(2.0 * PI * frequency * i / SAMPLE_RATE));
    }
    return out;
}

Samples beep()
{
    Samples out(sampleCount(0.15));
    const int count = static_cast<int>(out.size());
    for (int i = 0; i < count; ++i) {
        out[i] = toSample(0.6 * envelope(i, count, 0.005, 0.05) * std::sin(2.0 * PI * 880.0 * i / SAMPLE_RATE));
    }
    return out;
}

// A sine whose pitch rises from 300 Hz to 1200 Hz.
Samples sweep()
{
    Samples out(sampleCount(0.3));
    const int count = static_cast<int>(out.size());
    double phase = 0.0;
    for (int i = 0; i < count; ++i) {
        const double frequency = 300.0 + 900.0 * i / count;
        phase += 2.0 * PI * frequency / SAMPLE_RATE;
        out[i] = toSample(0.5 * envelope(i, count, 0.005, 0.05) * std::sin(phase));
    }
    return out;
}

// White noise that decays, from a fixed linear congruential generator.
Samples noiseBurst()
{
    Samples out(sampleCount(0.25));
    const int count = static_cast<int>(out.size());
    std::uint32_t state = 12345;
    for (int i = 0; i < count; ++i) {
        state = state * 1664525u + 1013904223u;
        const double white = static_cast<double>(state >> 8) / (1u << 23) - 1.0;
        const double decay = std::exp(-6.0 * i / count);
        out[i] = toSample(0.5 * decay * white * envelope(i, count, 0.002, 0.02));
    }
    return out;
}

// Sixteen notes of an arpeggio over a bass, four seconds that end where they begin, so the
// piece loops without a seam; no note falls silent for long.
Samples musicLoop()
{
    const double melody[16] = {261.63, 329.63, 392.00, 523.25, 392.00, 329.63, 261.63, 329.63,
                               220.00, 261.63, 329.63, 440.00, 329.63, 261.63, 246.94, 293.66};
    const double bass[4] = {130.81, 110.00, 87.31, 98.00};
    const int noteLength = sampleCount(0.25);
    Samples out;
    for (int note = 0; note < 16; ++note) {
        for (int i = 0; i < noteLength; ++i) {
            const double t = static_cast<double>(i) / SAMPLE_RATE;
            const double lead = 0.35 * std::sin(2.0 * PI * melody[note] * t);
            const double low = 0.2 * std::sin(2.0 * PI * bass[note / 4] * t);
            out.push_back(toSample((lead + low) * envelope(i, noteLength, 0.01, 0.02)));
        }
    }
    return out;
}

Bytes firstBytes(const Bytes& bytes, std::size_t count) { return Bytes(bytes.begin(), bytes.begin() + count); }

bool write(const std::string& path, const Bytes& bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file) {
        std::fprintf(stderr, "make-sounds: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

Bytes textBytes(const char* text)
{
    Bytes out;
    appendText(out, text);
    return out;
}

}

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: make-sounds GAME_DIR TEST_DIR\n");
        return 2;
    }
    const std::string game = argv[1];
    const std::string test = argv[2];
    const Bytes testTone = wavFile(tone(440.0, 1.0, 0.5));
    const bool isWritten = write(game + "/beep.wav", wavFile(beep())) && write(game + "/sweep.wav", wavFile(sweep()))
        && write(game + "/noise.wav", wavFile(noiseBurst())) && write(game + "/music.wav", wavFile(musicLoop()))
        && write(test + "/tone.wav", testTone) && write(test + "/empty.wav", Bytes()) &&
        // Cut inside the format chunk, before any sample.
        write(test + "/truncated.wav", firstBytes(testTone, 24))
        && write(test + "/text.wav", textBytes("This is a text file, not a sound.\n"))
        && write(test + "/truncated.ogg", truncatedOggFile());
    return isWritten ? 0 : 1;
}
