#ifndef TAMO_TOOLS_WAVFILE_H
#define TAMO_TOOLS_WAVFILE_H

#include <string>
#include <vector>

namespace assets {

constexpr int SAMPLE_RATE = 22050;

// Writes mono 16-bit PCM at SAMPLE_RATE; samples run from -1 to 1 and are clipped there.
bool writeWav(const std::string& fileName, const std::vector<float>& samples);

}

#endif
