/*
 * Has SDL write its audio to a file and measures loudness from that file while it is still
 * growing. The constructor sets the environment that SDL reads, so it must run before audio is
 * opened. Positions and counts are in 16-bit samples, with left and right counted separately.
 * Measurements of what comes next go through waitForNext(), which skips audio already in flight,
 * and then read the window it returns.
 */
#include "audio/DiskOutput.h"

#include "audio/Wait.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sys/stat.h>
#include <vector>

namespace audio {

namespace {

constexpr std::size_t SAMPLE_SIZE = 2;
// What can sit between the mixer and the file: the mixer's chunk of 1024 stereo frames, the
// device's buffer and the file's own buffer, with room to spare.
constexpr std::size_t LATENCY_SAMPLES = 4 * 2048;

}

DiskOutput::DiskOutput(std::string fileName) : fileName_(std::move(fileName))
{
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", fileName_.c_str(), 1);
}

std::size_t DiskOutput::sampleCount() const
{
    struct stat info {};
    return stat(fileName_.c_str(), &info) == 0 ? static_cast<std::size_t>(info.st_size) / SAMPLE_SIZE : 0;
}

bool DiskOutput::waitForSamples(std::size_t count) const
{
    return waitUntil([&] { return sampleCount() >= count; },
                     fileName_ + " to hold " + std::to_string(count) + " samples");
}

std::vector<std::int16_t> DiskOutput::read(std::size_t from, std::size_t to) const
{
    std::ifstream file(fileName_, std::ios::binary);
    file.seekg(static_cast<std::streamoff>(from * SAMPLE_SIZE));
    std::vector<std::int16_t> samples(to > from ? to - from : 0);
    file.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * SAMPLE_SIZE));
    // A range past the end gives fewer samples, and a file that cannot be opened gives none;
    // peak() then returns 0, just as for silence.
    samples.resize(static_cast<std::size_t>(file.gcount()) / SAMPLE_SIZE);
    return samples;
}

int DiskOutput::peak(std::size_t from, std::size_t to) const
{
    int largest = 0;
    for (std::int16_t sample : read(from, to)) {
        // Widened to int first, because the magnitude of -32768 is 32768, which 16 bits cannot
        // hold.
        largest = std::max(largest, std::abs(static_cast<int>(sample)));
    }
    return largest;
}

int DiskOutput::peakOfAll() const { return peak(0, sampleCount()); }

// The start is at least 8192, so a result of 0 can only mean that the wait failed. With 1001
// samples in the file, 1001 + 8192 = 9193 is rounded down to 9192.
std::size_t DiskOutput::waitForNext(std::size_t count) const
{
    // Whole frames: an even sample is a left one.
    const std::size_t from = (sampleCount() + LATENCY_SAMPLES) & ~std::size_t{1};
    return waitForSamples(from + count) ? from : 0;
}

int DiskOutput::peakOfNext(std::size_t count) const
{
    const std::size_t from = waitForNext(count);
    return from == 0 ? -1 : peak(from, from + count);
}

DiskOutput::Sides DiskOutput::sidesOfNext(std::size_t count) const
{
    const std::size_t from = waitForNext(count);
    Sides sides{from == 0 ? -1 : 0, from == 0 ? -1 : 0};
    const std::vector<std::int16_t> samples = from == 0 ? std::vector<std::int16_t>() : read(from, from + count);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        int& side = i % 2 == 0 ? sides.left : sides.right;
        side = std::max(side, std::abs(static_cast<int>(samples[i])));
    }
    return sides;
}

std::vector<int> DiskOutput::peaksOfNext(std::size_t windowCount, std::size_t windowSize) const
{
    const std::size_t from = waitForNext(windowCount * windowSize);
    std::vector<int> peaks;
    // After a failed wait the result is empty, which callers can tell from windows of silence.
    for (std::size_t i = 0; from != 0 && i < windowCount; ++i) {
        peaks.push_back(peak(from + i * windowSize, from + (i + 1) * windowSize));
    }
    return peaks;
}

}
