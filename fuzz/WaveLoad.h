#ifndef TAMO_FUZZ_WAVELOAD_H
#define TAMO_FUZZ_WAVELOAD_H

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// The real mixer on SDL's silent driver, opened as a game opens it; aborts when it cannot be.
void openMixer();

// A file of this process's own in /tmp, for the bytes that a target writes.
const std::string& scratchFileName();

// Whether the bytes open as a RIFF/WAVE file does.
bool isRiffWave(const std::uint8_t* data, std::size_t size);

// Loads the file as a sound effect and as music, as a game would, and frees both.
void loadAsSoundAndMusic(const std::string& fileName);

}

#endif
