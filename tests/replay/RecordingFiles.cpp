/*
 * Turns plain frame descriptions into the bytes of a recording, by feeding them in order to the
 * library's recorder and then reading back the file it wrote.
 */
#include "replay/RecordingFiles.h"

#include "Impl/Replay/InputRecorder.h"
#include "rig/Files.h"

namespace replay {

Tamo::InputRecording::Header seamHeader()
{
    Tamo::InputRecording::Header header;
    header.width = 640;
    header.height = 480;
    header.caption = "seam";
    header.masterVolume = 0.8f;
    return header;
}

std::string recordingBytes(const std::string& fileName, const Tamo::InputRecording::Header& header,
                           const std::vector<RecordedFrame>& frames)
{
    {
        // The inner block ends the recorder's life before readFile runs, so the file is read only
        // once the recorder is done with it.
        Tamo::InputRecorder recorder(fileName, header);
        for (const RecordedFrame& frame : frames) {
            // Zeroed for each frame, so an input missing from inputsDown is up. The ids index this
            // array directly and must be from 0 to IDENTIFIERS - 1.
            unsigned char inputs[Tamo::InputCounts::IDENTIFIERS] = {};
            for (int id : frame.inputsDown) {
                inputs[id] = 1;
            }
            Tamo::MouseAndText mouse;
            mouse.x = frame.x;
            mouse.y = frame.y;
            mouse.buttons = static_cast<std::uint8_t>(frame.buttons);
            mouse.wheel = frame.wheel;
            mouse.typed.append(frame.typed.data(), frame.typed.size());
            for (int id : frame.repeated) {
                mouse.repeated.set(static_cast<std::size_t>(id));
            }
            mouse.composing.append(frame.composing.data(), frame.composing.size());
            mouse.composingCursor = static_cast<std::uint8_t>(frame.composingCursor);
            recorder.writeFrame(inputs, frame.isMusicPlaying, mouse);
        }
    }
    return rig::readFile(fileName);
}

}
