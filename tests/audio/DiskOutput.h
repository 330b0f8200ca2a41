#ifndef TAMO_TESTS_AUDIO_DISKOUTPUT_H
#define TAMO_TESTS_AUDIO_DISKOUTPUT_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace audio {

// What the real mixer plays, caught by SDL's disk audio driver: it writes the mixed output
// to a file as it goes, at the pace of a real device, as interleaved signed 16-bit samples.
// Make one before SDL's audio subsystem starts; the driver reads its settings then.
class DiskOutput {
public:
    explicit DiskOutput(std::string fileName);

    // Samples written so far (both channels counted).
    std::size_t sampleCount() const;
    // Blocks until the file holds `count` samples; a test fails if it never does.
    bool waitForSamples(std::size_t count) const;
    // The largest absolute sample in [from, to).
    int peak(std::size_t from, std::size_t to) const;
    int peakOfAll() const;
    // The peak of the next `count` samples that follow whatever the mixer may already have
    // mixed before this call, so that it shows what a command just given sounds like.
    int peakOfNext(std::size_t count) const;
    // The same for the left and the right channel apart.
    struct Sides {
        int left;
        int right;
    };
    Sides sidesOfNext(std::size_t count) const;
    // The peaks of `windowCount` windows of `windowSize` samples, one after the other, from
    // the same start as peakOfNext.
    std::vector<int> peaksOfNext(std::size_t windowCount, std::size_t windowSize) const;

private:
    std::vector<std::int16_t> read(std::size_t from, std::size_t to) const;
    // Where the samples of a command just given start, once `count` of them are there; 0 when
    // they never are.
    std::size_t waitForNext(std::size_t count) const;

    std::string fileName_;
};

}

#endif
