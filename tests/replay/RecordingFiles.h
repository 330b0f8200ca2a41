#ifndef TAMO_TESTS_REPLAY_RECORDINGFILES_H
#define TAMO_TESTS_REPLAY_RECORDINGFILES_H

#include "Impl/Replay/InputRecording.h"

#include <string>
#include <vector>

namespace replay {

// One frame as a recording holds it: the physical inputs down in it, the music answer, and
// the mouse, by default still at the centre of seamHeader's screen.
struct RecordedFrame {
    std::vector<int> inputsDown;
    bool isMusicPlaying = false;
    int x = 320;
    int y = 240;
    unsigned buttons = 0;
    int wheel = 0;
    std::string typed;
    std::vector<int> repeated;
    std::string composing;
    unsigned composingCursor = 0;
};

// The header of a 640x480 window captioned "seam", as SeamTest's System starts.
Tamo::InputRecording::Header seamHeader();

// Writes the frames through the library's recorder and returns the file's bytes.
std::string recordingBytes(const std::string& fileName, const Tamo::InputRecording::Header& header,
                           const std::vector<RecordedFrame>& frames);

}

#endif
