// The input recording reader: any bytes are either refused with an exception or give a
// recording whose every frame reads back with inputs that are 0 or 1, no virtual input down,
// mouse buttons 1 to 5
// and typed text without a control character, never more frames than it says it has.
#include "Impl/Replay/InputRecording.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace {

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

void readEveryFrame(Tamo::InputRecording& recording)
{
    unsigned char inputs[Tamo::InputCounts::IDENTIFIERS];
    bool isMusicPlaying = false;
    Tamo::MouseAndText mouse;
    std::size_t frames = 0;
    while (recording.readFrame(inputs, isMusicPlaying, mouse)) {
        for (unsigned char input : inputs) {
            if (input > 1) {
                fail("an input read back as neither up nor down");
            }
        }
        for (int id = Tamo::VC1_LEFT; id <= Tamo::VC2_BTN16; ++id) {
            if (inputs[id] != 0) {
                fail("a virtual input read back as down");
            }
        }
        if (mouse.buttons >= 1u << Tamo::MouseAndText::BUTTON_COUNT) {
            fail("a mouse button beyond the fifth read back as held");
        }
        Tamo::TypedText clean;
        clean.append(mouse.typed.text(), mouse.typed.size());
        if (clean.size() != mouse.typed.size() || std::strlen(mouse.typed.text()) != mouse.typed.size()) {
            fail("typed text read back with a control character or a malformed one");
        }
        ++frames;
    }
    if (frames != recording.getFrameCount() || recording.hasFrameLeft()) {
        fail("the frames read back are not the frames the recording counts");
    }
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        Tamo::InputRecording recording = Tamo::InputRecording::parse(data, size);
        readEveryFrame(recording);
    } catch (const std::runtime_error&) {
        // A refused recording: what a replay shows the player before its first frame.
    }
    return 0;
}
