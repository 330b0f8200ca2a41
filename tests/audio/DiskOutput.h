#ifndef TAMO_TESTS_AUDIO_DISKOUTPUT_H
#define TAMO_TESTS_AUDIO_DISKOUTPUT_H

#include <cstddef>
#include <string>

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

private:
    std::string fileName_;
};

}

#endif
