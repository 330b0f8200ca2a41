/*
 * Turns each frame's input into a compact record of what changed since the frame before, and
 * appends it to a file that starts with a header. The constructor opens the file and writes the
 * header; writeFrame then fills record_ through a chain of put methods, one group of fields after
 * another, all advancing the same size. previous_ and previousMouse_ hold the state last recorded
 * and must be updated with everything that is written, or later differences would be taken from
 * the wrong base. Once a write fails file_ is null, and writeFrame does nothing.
 */
#include "Impl/Replay/InputRecorder.h"

#include "Impl/Base/LittleEndian.h"
#include "Impl/Base/PrintableText.h"
#include "Impl/Base/RunReport.h"
#include "Impl/Base/WrittenFiles.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace Tamo {

InputRecorder::InputRecorder(const std::string& fileName, const InputRecording::Header& header)
    : fileName_(fileName), file_(nullptr), previous_(), previousMouse_(), record_()
{
    // Where the replay's pointer starts, as the input manager's does.
    previousMouse_.x = header.width / 2;
    // InputRecording::parse starts its pointer at the same halves, so a pointer that has not left
    // the centre needs no field in the first frame.
    previousMouse_.y = header.height / 2;
    std::string whyNot;
    file_ = rewriteFile(fileName, whyNot);
    if (file_ == nullptr) {
        reportRunProblem("TAMO_RECORD: \"" + printableText(fileName_) + "\" cannot be created (" + whyNot
                         + "); the run is not recorded");
        return;
    }
    writeHeader(header);
}

InputRecorder::~InputRecorder()
{
    if (file_ != nullptr) {
        std::fclose(file_);
    }
}

void InputRecorder::writeHeader(const InputRecording::Header& header)
{
    std::vector<std::uint8_t> bytes(InputRecording::MAGIC, InputRecording::MAGIC + InputRecording::MAGIC_SIZE);
    appendLittleEndian(bytes, InputRecording::VERSION, 2);
    appendLittleEndian(bytes, header.isFullScreen ? 1 : 0, 1);
    appendLittleEndian(bytes, static_cast<std::uint32_t>(header.width), 4);
    appendLittleEndian(bytes, static_cast<std::uint32_t>(header.height), 4);
    std::uint32_t volumeBits;
    // The float travels as its bit pattern, so the replay gets exactly the same volume without any
    // rounding through text.
    std::memcpy(&volumeBits, &header.masterVolume, sizeof volumeBits);
    appendLittleEndian(bytes, volumeBits, 4);
    bytes.insert(bytes.end(), header.assignments, header.assignments + InputRecording::ASSIGNMENT_COUNT);
    // The reader refuses a caption above CAPTION_SIZE_MAX, so a longer one is cut here and the
    // length written is that of the cut text.
    const std::size_t captionSize = std::min(header.caption.size(), InputRecording::CAPTION_SIZE_MAX);
    appendLittleEndian(bytes, static_cast<std::uint32_t>(captionSize), 2);
    bytes.insert(bytes.end(), header.caption.data(), header.caption.data() + captionSize);
    write(bytes.data(), bytes.size());
}

void InputRecorder::writeFrame(const unsigned char* inputs, bool isMusicPlaying, const MouseAndText& mouse)
{
    if (file_ == nullptr) {
        return;
    }
    std::size_t count = 0;
    for (int id = INPUT_NONE + 1; id < InputCounts::IDENTIFIERS; ++id) {
        // Any non-zero flag counts as down; reduced to 0 or 1, so two different non-zero values in
        // a row are not taken for a change.
        const unsigned char isDown = inputs[id] != 0 ? 1 : 0;
        if (InputRecording::isRecorded(id, InputRecording::VERSION) && isDown != previous_[id]) {
            // Only the identifier is stored, since the reader flips its state. Going through the
            // identifiers upwards gives the strictly rising order that the reader checks.
            record_[2 + count++] = static_cast<std::uint8_t>(id);
            previous_[id] = isDown;
        }
    }
    // The first two bytes are kept free for the flags and the count, which are known only after
    // the other fields are in place. A frame in which nothing changed is just these 2 bytes.
    std::size_t size = 2 + count;
    const std::uint8_t mouseFlags = putMouseFields(mouse, size);
    record_[0] = static_cast<std::uint8_t>((isMusicPlaying ? InputRecording::MUSIC_PLAYING_FLAG : 0) | mouseFlags);
    record_[1] = static_cast<std::uint8_t>(count);
    write(record_, size);
}

std::uint8_t InputRecorder::putMouseFields(const MouseAndText& mouse, std::size_t& size)
{
    const auto put = [this, &size](std::uint32_t value, std::size_t byteCount) {
        writeLittleEndian(record_ + size, value, byteCount);
        size += byteCount;
    };
    std::uint8_t flags = 0;
    if (mouse.x != previousMouse_.x || mouse.y != previousMouse_.y) {
        flags |= InputRecording::POINTER_FLAG;
        put(static_cast<std::uint32_t>(mouse.x), 4);
        put(static_cast<std::uint32_t>(mouse.y), 4);
    }
    if (mouse.buttons != previousMouse_.buttons) {
        flags |= InputRecording::BUTTONS_FLAG;
        put(mouse.buttons, 1);
    }
    // The wheel and the typed text belong to one frame and are compared with nothing: they are
    // written whenever present, and a missing field means none.
    if (mouse.wheel != 0) {
        flags |= InputRecording::WHEEL_FLAG;
        put(static_cast<std::uint32_t>(mouse.wheel), 4);
    }
    if (mouse.typed.size() != 0) {
        flags |= InputRecording::TYPED_FLAG;
        put(static_cast<std::uint32_t>(mouse.typed.size()), 1);
        std::memcpy(record_ + size, mouse.typed.text(), mouse.typed.size());
        size += mouse.typed.size();
    }
    previousMouse_.x = mouse.x;
    previousMouse_.y = mouse.y;
    previousMouse_.buttons = mouse.buttons;
    // The editing fields must follow the mouse fields in the record, and the reader takes them in
    // this same order.
    return flags | putEditingFields(mouse, size);
}

std::uint8_t InputRecorder::putEditingFields(const MouseAndText& mouse, std::size_t& size)
{
    std::uint8_t flags = 0;
    if (mouse.repeated.any()) {
        flags |= InputRecording::REPEATS_FLAG;
        // The count's place is reserved before the keys and raised through the reference as each
        // one is added.
        std::uint8_t& count = record_[size++];
        count = 0;
        for (int id = INPUT_NONE + 1; id < InputCounts::IDENTIFIERS; ++id) {
            if (mouse.repeated[static_cast<std::size_t>(id)]) {
                record_[size++] = static_cast<std::uint8_t>(id);
                ++count;
            }
        }
    }
    // Composing text lasts over frames, so it is written only when it or its cursor changes. Text
    // that has ended is a change too, recorded with length 0.
    const bool isComposingChanged = mouse.composingCursor != previousMouse_.composingCursor
        || std::strcmp(mouse.composing.text(), previousMouse_.composing.text()) != 0;
    if (isComposingChanged) {
        flags |= InputRecording::COMPOSING_FLAG;
        record_[size++] = static_cast<std::uint8_t>(mouse.composing.size());
        std::memcpy(record_ + size, mouse.composing.text(), mouse.composing.size());
        size += mouse.composing.size();
        record_[size++] = mouse.composingCursor;
        previousMouse_.composing.clear();
        previousMouse_.composing.append(mouse.composing.text(), mouse.composing.size());
        previousMouse_.composingCursor = mouse.composingCursor;
    }
    return flags | putPadFields(mouse.pads, size);
}

namespace {

bool isSamePad(const PadFrame::Pad& pad, const PadFrame::Pad& before)
{
    return pad.isConnected == before.isConnected && pad.type == before.type && pad.name == before.name
        && pad.buttons == before.buttons && std::equal(std::begin(pad.axes), std::end(pad.axes), before.axes);
}

}

std::uint8_t InputRecorder::putPadFields(const PadFrame& pads, std::size_t& size)
{
    // The count's byte is reserved first and given back below when no pad changed, so a frame
    // without pad changes carries no byte for them.
    const std::size_t countAt = size++;
    std::uint8_t count = 0;
    for (int padNo = 1; padNo <= PadFrame::PAD_COUNT; ++padNo) {
        PadFrame::Pad& before = previousMouse_.pads.of(padNo);
        if (!isSamePad(pads.of(padNo), before)) {
            record_[size++] = static_cast<std::uint8_t>(padNo);
            putPad(pads.of(padNo), before, size);
            // Updated only after putPad, which still needs the old state to find the differences.
            before = pads.of(padNo);
            ++count;
        }
    }
    if (count == 0) {
        size = countAt;
        return 0;
    }
    record_[countAt] = count;
    return InputRecording::PADS_FLAG;
}

// A pad that is gone has only its fields' byte; one that stays has what changed.
void InputRecorder::putPad(const PadFrame::Pad& pad, const PadFrame::Pad& before, std::size_t& size)
{
    std::uint8_t& fields = record_[size++];
    fields = 0;
    if (!pad.isConnected) {
        return;
    }
    fields = InputRecording::PAD_CONNECTED;
    // A pad that has just been connected is described even if it looks like the one before,
    // because the reader clears a pad that goes.
    if (!before.isConnected || pad.type != before.type || pad.name != before.name) {
        fields |= InputRecording::PAD_DESCRIPTION;
        record_[size++] = pad.type;
        record_[size++] = static_cast<std::uint8_t>(pad.name.size());
        std::memcpy(record_ + size, pad.name.data(), pad.name.size());
        size += pad.name.size();
    }
    if (pad.buttons != before.buttons) {
        fields |= InputRecording::PAD_BUTTONS;
        writeLittleEndian(record_ + size, pad.buttons, 2);
        size += 2;
    }
    std::uint8_t& axes = record_[size];
    const std::size_t axesAt = size++;
    axes = 0;
    for (int axis = 0; axis < PadFrame::AXIS_COUNT; ++axis) {
        if (pad.axes[axis] != before.axes[axis]) {
            // One bit per axis tells which values follow: changes on axes 0 and 1 give 1 | 2 = 3,
            // then two values of 2 bytes each.
            axes = static_cast<std::uint8_t>(axes | (1u << axis));
            writeLittleEndian(record_ + size, static_cast<std::uint16_t>(pad.axes[axis]), 2);
            size += 2;
        }
    }
    if (axes == 0) {
        // No axis moved, so the reserved byte is taken back; the reader refuses an axes byte of 0.
        size = axesAt;
    } else {
        fields |= InputRecording::PAD_AXES;
    }
}

void InputRecorder::write(const std::uint8_t* bytes, std::size_t count)
{
    // fwrite alone may leave the bytes in the C library's buffer; the flush passes them to the
    // system before the next frame, and its failure counts as a failed write.
    if (std::fwrite(bytes, 1, count, file_) != count || std::fflush(file_) != 0) {
        stop();
    }
}

void InputRecorder::stop()
{
    // Reported before the file is closed, since fclose can change errno.
    reportRunProblem("TAMO_RECORD: \"" + printableText(fileName_) + "\" cannot be written (" + std::strerror(errno)
                     + "); the recording stops here");
    std::fclose(file_);
    file_ = nullptr;
}

}
