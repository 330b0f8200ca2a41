#ifndef TAMO_IMPL_REPLAY_INPUTRECORDING_H
#define TAMO_IMPL_REPLAY_INPUTRECORDING_H

#include "Impl/Input/InputCounts.h"
#include "Impl/Input/MouseAndText.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Tamo {

// A recorded run as a replay reads it: what decided the run, then the input manager's
// physical inputs, its mouse and typed text, and the music answer of every frame.
//
// The file, all numbers little-endian:
//     "TAMOREC\n", version (u16, 1 to 3), full screen (u8 0 or 1), logical width and height
//     (i32 each), master volume (f32, 0 ... 1), the 160 assignments (u8 each, 0 ... 133),
//     caption length (u16) and caption bytes,
// then one record per frame:
//     flags (u8), count (u8), the `count` identifiers (u8, ascending) whose state differs from
//     the frame before: 1 ... 133, and from version 3 also the keys 174 ... 202; then, each
//     only when its flag is set, in this order:
//     bit 1 the pointer moved: x and y (i32 each, screen pixels);
//     bit 2 the buttons changed: the buttons held (u8, bit b - 1 for button b, 1 ... 5);
//     bit 3 the wheel turned: its notches (i32, not 0);
//     bit 4 text was typed: its length (u8, not 0) and its bytes (UTF-8, no control character);
//     from version 3:
//     bit 5 keys repeated: their count (u8, not 0) and identifiers (u8, keys, ascending);
//     bit 6 the composing text changed: its length (u8, 0 ... 32), its bytes (as typed text's)
//     and its cursor (u8, in bytes, at a character's start or its end).
//     Bit 0 is the music playing; bit 7 is clear, left for a later version's sections. Version
//     2 has bits 0 to 4 only, version 1 only bit 0 and no mouse.
// A key's state is the frame's as the input manager built it from every press, so a tap
// inside one frame is recorded as the frames that showed it.
// Before the first frame every input and button is up and the pointer is at the screen's
// centre. A last record cut short, as a killed game leaves it, is dropped; anything else that
// breaks these rules refuses the whole file.
class InputRecording {
public:
    static constexpr char MAGIC[] = "TAMOREC\n";
    static constexpr std::size_t MAGIC_SIZE = sizeof MAGIC - 1;
    static constexpr std::uint16_t VERSION = 3;
    // Older recordings, which still replay: without the keys after the virtual controllers,
    // and without the mouse too.
    static constexpr std::uint16_t VERSION_WITHOUT_MORE_KEYS = 2;
    static constexpr std::uint16_t VERSION_WITHOUT_MOUSE = 1;
    static constexpr int ASSIGNMENT_COUNT = InputCounts::VIRTUAL * InputCounts::SLOTS;
    static constexpr std::uint8_t MUSIC_PLAYING_FLAG = 1;
    static constexpr std::uint8_t POINTER_FLAG = 2;
    static constexpr std::uint8_t BUTTONS_FLAG = 4;
    static constexpr std::uint8_t WHEEL_FLAG = 8;
    static constexpr std::uint8_t TYPED_FLAG = 16;
    static constexpr std::uint8_t REPEATS_FLAG = 32;
    static constexpr std::uint8_t COMPOSING_FLAG = 64;
    static constexpr std::size_t CAPTION_SIZE_MAX = 4096;
    // Far beyond any session (two bytes a frame is over four years at 62.5 frames a second),
    // and small enough to read whole.
    static constexpr std::size_t FILE_SIZE_MAX = std::size_t{512} * 1024 * 1024;

    struct Header {
        bool isFullScreen = false;
        std::int32_t width = 0;
        std::int32_t height = 0;
        float masterVolume = 0.0f;
        std::uint8_t assignments[ASSIGNMENT_COUNT] = {};
        std::string caption;
    };

    // Whether a frame of `version` holds the state of input `id`.
    static bool isRecorded(int id, std::uint32_t version);

    // The recording in `size` bytes at `data`; throws std::runtime_error saying what is wrong.
    static InputRecording parse(const std::uint8_t* data, std::size_t size);
    // The recording in a file; the message of what it throws names the file.
    static InputRecording read(const std::string& fileName);

    const Header& getHeader() const { return header_; }
    std::size_t getFrameCount() const { return frameCount_; }
    bool hasFrameLeft() const { return offset_ < frames_.size(); }
    // True when the file ended inside a frame record, as a killed game leaves it: that frame
    // was dropped.
    bool isCutShort() const { return isCutShort_; }
    // The next frame: one flag per identifier, 1 when down (the virtual inputs always 0), and
    // the mouse and typed text. False once none is left.
    bool readFrame(unsigned char (&inputs)[InputCounts::IDENTIFIERS], bool& isMusicPlaying, MouseAndText& mouse);

private:
    InputRecording() = default;
    void readMouseFields(std::uint8_t flags);

    Header header_;
    // The complete frame records only, already checked.
    std::vector<std::uint8_t> frames_;
    std::size_t frameCount_ = 0;
    bool isCutShort_ = false;
    std::size_t offset_ = 0;
    unsigned char inputs_[InputCounts::IDENTIFIERS] = {};
    MouseAndText mouse_;
};

}

#endif
