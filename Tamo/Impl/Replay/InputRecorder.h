#ifndef TAMO_IMPL_REPLAY_INPUTRECORDER_H
#define TAMO_IMPL_REPLAY_INPUTRECORDER_H

#include "Impl/Replay/InputRecording.h"

#include <cstdio>
#include <string>

namespace Tamo {

// Writes a run as InputRecording reads it. Every frame reaches the file before the next one
// starts, so a game that crashes or is killed loses at most the frame it was writing. When
// the file cannot be created or written, one line says so and the recording stops; the
// game goes on.
class InputRecorder {
public:
    InputRecorder(const std::string& fileName, const InputRecording::Header& header);
    ~InputRecorder();
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    bool isRecording() const { return file_ != nullptr; }
    // `inputs` holds one flag per identifier, 1 when down, as the frame sampled them (the
    // virtual inputs' flags are not looked at), and
    // `mouse` the frame's mouse and typed text.
    void writeFrame(const unsigned char* inputs, bool isMusicPlaying, const MouseAndText& mouse);

private:
    void writeHeader(const InputRecording::Header& header);
    // The file is open; a failed write stops the recording.
    void write(const std::uint8_t* bytes, std::size_t count);
    void stop();
    // Appends the fields of what changed in the mouse at the record's `size`; returns the flags.
    std::uint8_t putMouseFields(const MouseAndText& mouse, std::size_t& size);
    // The same for the repeated keys and the composing text.
    std::uint8_t putEditingFields(const MouseAndText& mouse, std::size_t& size);

    std::string fileName_;
    std::FILE* file_;
    unsigned char previous_[InputCounts::IDENTIFIERS];
    MouseAndText previousMouse_;
    // Flags, count, at most every identifier recorded, and every other field: the pointer, the
    // buttons, the wheel, the typed text with its length, the repeated keys with their count,
    // and the composing text with its length and cursor.
    std::uint8_t record_[2 + InputCounts::IDENTIFIERS + 8 + 1 + 4 + 1 + TypedText::SIZE_MAX_ + 1
                         + InputCounts::IDENTIFIERS + 1 + MouseAndText::COMPOSING_SIZE_MAX + 1];
};

}

#endif
