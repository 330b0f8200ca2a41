/*
 * Reads a recorded run back: read loads the file, parse checks all of it, and readFrame then plays
 * it one frame at a time. The check functions walk each frame record without keeping its values;
 * they throw on a broken format and return 0 for a record that the file's end cuts short. Only
 * whole, checked records reach frames_, which is why readFrame and its helpers take bytes without
 * testing lengths. A record holds changes, so inputs_ and mouse_ carry the state from frame to
 * frame and frames can only be read in order. The check functions and the read functions must
 * agree on the order and the size of every field.
 */
#include "Impl/Replay/InputRecording.h"

#include "Impl/Base/LittleEndian.h"
#include "Impl/Base/PrintableText.h"
#include "Impl/Base/RegularFile.h"
#include "Impl/Base/Utf8Characters.h"

#include <bitset>
#include <cerrno>
#include <cstring>
#include <functional>
#include <stdexcept>

namespace Tamo {

namespace {

// Reads the header field by field; running out of bytes is a truncated header.
class HeaderReader {
public:
    HeaderReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size), offset_(0) {}

    const std::uint8_t* take(std::size_t count)
    {
        // offset_ never exceeds size_, so the subtraction cannot wrap; adding count to offset_ and
        // comparing the sum could.
        if (size_ - offset_ < count) {
            throw std::runtime_error("the header is cut short (" + std::to_string(size_) + " bytes in all)");
        }
        const std::uint8_t* bytes = data_ + offset_;
        offset_ += count;
        return bytes;
    }

    std::uint32_t number(std::size_t byteCount) { return readLittleEndian(take(byteCount), byteCount); }

    std::size_t offset() const { return offset_; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t offset_;
};

void checkMagic(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        throw std::runtime_error("the file is empty");
    }
    // A file shorter than the magic is compared as far as it goes: one holding only its first 3
    // bytes passes here and is then reported by HeaderReader as cut short, not as a foreign file.
    const std::size_t compared = size < InputRecording::MAGIC_SIZE ? size : InputRecording::MAGIC_SIZE;
    if (std::memcmp(data, InputRecording::MAGIC, compared) != 0) {
        throw std::runtime_error("it is not a Tamo input recording (it does not start with TAMOREC)");
    }
}

void readFlagsAndSize(HeaderReader& reader, InputRecording::Header& header)
{
    const std::uint32_t fullScreen = reader.number(1);
    // The recorder writes only 0 or 1, so any other value shows damage.
    if (fullScreen > 1) {
        throw std::runtime_error("the header is damaged (full-screen flag " + std::to_string(fullScreen) + ")");
    }
    header.isFullScreen = fullScreen == 1;
    header.width = static_cast<std::int32_t>(reader.number(4));
    header.height = static_cast<std::int32_t>(reader.number(4));
}

void readVolume(HeaderReader& reader, InputRecording::Header& header)
{
    const std::uint32_t bits = reader.number(4);
    float volume;
    // The bits were stored as an integer; memcpy turns them back into the float without breaking
    // the aliasing rules.
    std::memcpy(&volume, &bits, sizeof volume);
    // Written right after the settings were read, so clamped to 0 ... 1; NaN fails too.
    if (!(volume >= 0.0f && volume <= 1.0f)) {
        throw std::runtime_error("the header is damaged (master volume out of 0 ... 1)");
    }
    header.masterVolume = volume;
}

void readAssignments(HeaderReader& reader, InputRecording::Header& header)
{
    const std::uint8_t* bytes = reader.take(InputRecording::ASSIGNMENT_COUNT);
    for (int i = 0; i < InputRecording::ASSIGNMENT_COUNT; ++i) {
        // Only physical inputs can be assigned; a larger number is refused here, before it gets
        // into the header.
        if (bytes[i] >= InputCounts::PHYSICAL) {
            throw std::runtime_error("the header is damaged (assignment " + std::to_string(i) + " is input "
                                     + std::to_string(bytes[i]) + ", no physical input)");
        }
        header.assignments[i] = bytes[i];
    }
}

void readCaption(HeaderReader& reader, InputRecording::Header& header)
{
    const std::uint32_t length = reader.number(2);
    // Tested before the bytes are taken, so an impossible length is reported as damage and not as
    // a header cut short.
    if (length > InputRecording::CAPTION_SIZE_MAX) {
        throw std::runtime_error("the header is damaged (caption of " + std::to_string(length) + " bytes)");
    }
    const std::uint8_t* bytes = reader.take(length);
    header.caption.assign(reinterpret_cast<const char*>(bytes), length);
}

using Damaged = std::function<std::runtime_error(const std::string& what)>;

// The flags a version may use; each later version adds to those before it. A bit outside the set
// is damage: a pointer flag in a recording of VERSION_WITHOUT_MOUSE, for example, is refused.
// Versions outside the readable range never get here, as parse turns them away first.
std::uint8_t knownFlags(std::uint32_t version)
{
    if (version == InputRecording::VERSION_WITHOUT_MOUSE) {
        return InputRecording::MUSIC_PLAYING_FLAG;
    }
    const std::uint8_t mouse = InputRecording::MUSIC_PLAYING_FLAG | InputRecording::POINTER_FLAG
        | InputRecording::BUTTONS_FLAG | InputRecording::WHEEL_FLAG | InputRecording::TYPED_FLAG;
    if (version == InputRecording::VERSION_WITHOUT_MORE_KEYS) {
        return mouse;
    }
    const std::uint8_t editing = mouse | InputRecording::REPEATS_FLAG | InputRecording::COMPOSING_FLAG;
    if (version == InputRecording::VERSION_WITHOUT_PADS) {
        return editing;
    }
    return editing | InputRecording::PADS_FLAG;
}

// Text of `length` bytes at `bytes` that holds whole UTF-8 characters and no control character.
bool isCleanText(const std::uint8_t* bytes, std::size_t length)
{
    TypedText typed;
    // The check is left to TypedText: if it keeps fewer bytes than it was given, the sizes differ
    // and the text is refused.
    typed.append(reinterpret_cast<const char*>(bytes), length);
    return typed.size() == length;
}

// The length of the repeats and composing fields from `at`, with `at` added, or 0 when the
// record is cut short.
std::size_t checkEditingFields(const std::uint8_t* record, std::size_t available, std::size_t at,
                               const Damaged& damaged)
{
    const std::uint8_t flags = record[0];
    // Captures at by reference, so it follows each advance. at stays within available, which keeps
    // the unsigned subtraction from wrapping.
    const auto has = [&at, available](std::size_t count) { return available - at >= count; };
    if ((flags & InputRecording::REPEATS_FLAG) != 0) {
        if (!has(1)) {
            return 0;
        }
        const std::size_t count = record[at];
        // The recorder leaves the field out when no key repeats, so a count of 0 is never written.
        if (count == 0) {
            throw damaged("0 keys repeated");
        }
        if (!has(1 + count)) {
            return 0;
        }
        int previous = INPUT_NONE;
        for (std::size_t i = 1; i <= count; ++i) {
            const int id = record[at + i];
            // Strictly rising numbers rule out duplicates as well as disorder, and only keys may
            // repeat.
            if (id <= previous || !InputCounts::isKey(id)) {
                throw damaged("key " + std::to_string(id) + " repeated after " + std::to_string(previous));
            }
            previous = id;
        }
        at += 1 + count;
    }
    if ((flags & InputRecording::COMPOSING_FLAG) != 0) {
        if (!has(1)) {
            return 0;
        }
        const std::size_t length = record[at];
        // Length 0 is allowed here, unlike for typed text: it records that the composing text has
        // ended.
        if (length > MouseAndText::COMPOSING_SIZE_MAX) {
            throw damaged("composing text of " + std::to_string(length) + " bytes");
        }
        // The 2 covers the length byte before the text and the cursor byte after it.
        if (!has(2 + length)) {
            return 0;
        }
        const std::size_t cursor = record[at + 1 + length];
        // The cursor is a byte offset that must fall between characters. In a text of one
        // three-byte character, 0 and 3 are accepted, while 1 and 2 point at continuation bytes
        // and are refused.
        if (!isCleanText(record + at + 1, length) || cursor > length
            || (cursor < length && isContinuationByte(static_cast<char>(record[at + 1 + cursor])))) {
            throw damaged("composing text that is not UTF-8 without control characters, or its cursor inside a "
                          "character");
        }
        at += 2 + length;
    }
    return at;
}

// The length of one pad's fields from `at` (its number already read), with `at` added, or 0
// when the record is cut short.
std::size_t checkOnePad(const std::uint8_t* record, std::size_t available, std::size_t at, const Damaged& damaged)
{
    const auto has = [&at, available](std::size_t count) { return available - at >= count; };
    if (!has(1)) {
        return 0;
    }
    const std::uint8_t fields = record[at++];
    const std::uint8_t known = InputRecording::PAD_CONNECTED | InputRecording::PAD_DESCRIPTION
        | InputRecording::PAD_BUTTONS | InputRecording::PAD_AXES;
    // A byte of 0 stands for a pad that is gone. Any other value must include PAD_CONNECTED, since
    // a pad that is gone has no further fields.
    if ((fields & ~known) != 0 || (fields != 0 && (fields & InputRecording::PAD_CONNECTED) == 0)) {
        throw damaged("pad fields " + std::to_string(fields));
    }
    if ((fields & InputRecording::PAD_DESCRIPTION) != 0) {
        // The name's length is the second byte, so the first test must pass before the second one
        // may read it.
        if (!has(2) || !has(2 + std::size_t{record[at + 1]})) {
            return 0;
        }
        at += 2 + std::size_t{record[at + 1]};
    }
    if ((fields & InputRecording::PAD_BUTTONS) != 0) {
        if (!has(2)) {
            return 0;
        }
        // Two bytes are stored, but only the lowest BUTTON_COUNT bits may be set.
        if (readLittleEndian(record + at, 2) >= 1u << PadFrame::BUTTON_COUNT) {
            throw damaged("pad buttons " + std::to_string(readLittleEndian(record + at, 2)));
        }
        at += 2;
    }
    if ((fields & InputRecording::PAD_AXES) != 0) {
        if (!has(1)) {
            return 0;
        }
        const std::uint8_t axes = record[at];
        if (axes == 0 || axes >= 1u << PadFrame::AXIS_COUNT) {
            throw damaged("pad axes " + std::to_string(axes));
        }
        // One byte for the bits and two for each axis they name: an axes byte of 3 means axes 0
        // and 1, so 1 + 2 * 2 = 5 bytes.
        const std::size_t length = 1 + 2 * std::bitset<PadFrame::AXIS_COUNT>(axes).count();
        if (!has(length)) {
            return 0;
        }
        at += length;
    }
    return at;
}

// The length of the pads' fields from `at`, with `at` added, or 0 when the record is cut short.
std::size_t checkPadFields(const std::uint8_t* record, std::size_t available, std::size_t at, const Damaged& damaged)
{
    if ((record[0] & InputRecording::PADS_FLAG) == 0) {
        return at;
    }
    if (available - at < 1) {
        return 0;
    }
    const std::size_t count = record[at++];
    // The recorder sets the flag only when a pad changed, and each pad appears at most once, so
    // the count lies in 1 ... PAD_COUNT.
    if (count == 0 || count > PadFrame::PAD_COUNT) {
        throw damaged(std::to_string(count) + " pads changed");
    }
    int previous = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (available - at < 1) {
            return 0;
        }
        const int pad = record[at];
        // Pads are numbered from 1 and must rise, so with previous starting at 0 both pad 0 and a
        // pad listed twice are refused.
        if (pad <= previous || pad > PadFrame::PAD_COUNT) {
            throw damaged("pad " + std::to_string(pad) + " after " + std::to_string(previous));
        }
        previous = pad;
        at = checkOnePad(record, available, at + 1, damaged);
        // 0 can stand for a cut record because a real position always lies beyond the flags and
        // the count at the record's start.
        if (at == 0) {
            return 0;
        }
    }
    return at;
}

// The length of the mouse fields that the flags announce from `at`, with `at` added, or 0
// when the record is cut short.
std::size_t checkMouseFields(const std::uint8_t* record, std::size_t available, std::size_t at, const Damaged& damaged)
{
    const std::uint8_t flags = record[0];
    const auto has = [&at, available](std::size_t count) { return available - at >= count; };
    if ((flags & InputRecording::POINTER_FLAG) != 0) {
        if (!has(8)) {
            return 0;
        }
        at += 8;
    }
    if ((flags & InputRecording::BUTTONS_FLAG) != 0) {
        if (!has(1)) {
            return 0;
        }
        // One bit per button; a bit at or above BUTTON_COUNT is damage.
        if (record[at] >= 1u << MouseAndText::BUTTON_COUNT) {
            throw damaged("buttons " + std::to_string(record[at]));
        }
        at += 1;
    }
    if ((flags & InputRecording::WHEEL_FLAG) != 0) {
        if (!has(4)) {
            return 0;
        }
        // A wheel at rest has no field, so a stored 0 breaks the format.
        if (readLittleEndian(record + at, 4) == 0) {
            throw damaged("a wheel turned by 0 notches");
        }
        at += 4;
    }
    if ((flags & InputRecording::TYPED_FLAG) != 0) {
        if (!has(1)) {
            return 0;
        }
        const std::size_t length = record[at];
        if (length == 0) {
            throw damaged("typed text of 0 bytes");
        }
        if (!has(1 + length)) {
            return 0;
        }
        if (!isCleanText(record + at + 1, length)) {
            throw damaged("typed text that is not UTF-8 without control characters");
        }
        at += 1 + length;
    }
    at = checkEditingFields(record, available, at, damaged);
    // A cut found in the editing fields must be passed on as it is; going on from position 0 would
    // read the flags byte as pad fields.
    return at == 0 ? 0 : checkPadFields(record, available, at, damaged);
}

// The most inputs that one frame can list, as each recorded input changes at most once in it.
std::size_t recordedCount(std::uint32_t version)
{
    std::size_t count = 0;
    for (int id = INPUT_NONE; id < InputCounts::IDENTIFIERS; ++id) {
        count += InputRecording::isRecorded(id, version) ? 1u : 0u;
    }
    return count;
}

// The length of the frame record at `record` within `available` bytes, or 0 when the
// record is cut short by the end of the file; throws when it breaks the format.
std::size_t checkFrameRecord(const std::uint8_t* record, std::size_t available, std::size_t frame,
                             std::uint32_t version)
{
    const Damaged damaged = [frame](const std::string& what) {
        return std::runtime_error("frame " + std::to_string(frame) + " is damaged (" + what + ")");
    };
    // The caller's loop runs only while bytes are left, so record[0] exists even when nothing
    // follows it.
    if ((record[0] & ~knownFlags(version)) != 0) {
        throw damaged("unknown flags " + std::to_string(record[0]));
    }
    if (available < 2) {
        return 0;
    }
    const std::size_t count = record[1];
    if (count > recordedCount(version)) {
        throw damaged(std::to_string(count) + " changed inputs");
    }
    int previous = INPUT_NONE;
    // Stops at the end of the bytes as well as at the count, so a wrong identifier in a cut record
    // is still reported as damage before the cut is noticed.
    for (std::size_t i = 0; i < count && 2 + i < available; ++i) {
        const int id = record[2 + i];
        // The order matters beyond tidiness: readFrame flips each listed input, and one listed
        // twice would flip back.
        if (id <= previous || !InputRecording::isRecorded(id, version)) {
            throw damaged("input " + std::to_string(id) + " after " + std::to_string(previous));
        }
        previous = id;
    }
    return available < 2 + count ? 0 : checkMouseFields(record, available, 2 + count, damaged);
}

}

bool InputRecording::isRecorded(int id, std::uint32_t version)
{
    const bool isPhysical = id > INPUT_NONE && id < InputCounts::PHYSICAL;
    // MORE_KEYS came into recordings after VERSION_WITHOUT_MORE_KEYS; in that version and earlier
    // ones their identifiers are refused.
    return isPhysical || (InputCounts::MORE_KEYS.holds(id) && version > VERSION_WITHOUT_MORE_KEYS);
}

InputRecording InputRecording::parse(const std::uint8_t* data, std::size_t size)
{
    // Must come first: it also turns away an empty file, whose data pointer may be null.
    checkMagic(data, size);
    HeaderReader reader(data, size);
    reader.take(MAGIC_SIZE);
    const std::uint32_t version = reader.number(2);
    // Settled before the rest is read, because the version decides which flags and inputs the
    // frames may hold.
    if (version < VERSION_WITHOUT_MOUSE || version > VERSION) {
        throw std::runtime_error("it is a recording of version " + std::to_string(version)
                                 + "; this Tamo reads versions " + std::to_string(VERSION_WITHOUT_MOUSE) + " to "
                                 + std::to_string(VERSION));
    }
    InputRecording recording;
    readFlagsAndSize(reader, recording.header_);
    readVolume(reader, recording.header_);
    readAssignments(reader, recording.header_);
    readCaption(reader, recording.header_);
    // The recorder measures its first pointer change from this same centre, so a replay without a
    // pointer field starts where the run did.
    recording.mouse_.x = recording.header_.width / 2;
    recording.mouse_.y = recording.header_.height / 2;

    const std::size_t begin = reader.offset();
    std::size_t end = begin;
    while (end < size) {
        const std::size_t length = checkFrameRecord(data + end, size - end, recording.frameCount_, version);
        // The end of a run that was killed while writing is not an error: the whole frames before
        // it are kept. Two quiet frames of 2 bytes and one stray byte with known flags give
        // frameCount_ 2, and isCutShort_ is set.
        if (length == 0) {
            break;
        }
        end += length;
        ++recording.frameCount_;
    }
    // Only whole, checked records are copied, without the header, so offsets into frames_ count
    // from the first frame.
    recording.frames_.assign(data + begin, data + end);
    recording.isCutShort_ = end < size;
    return recording;
}

namespace {

std::string systemReason() { return std::strerror(errno); }

// Every byte of a regular file of `size` bytes; a file that shrinks meanwhile is cut short.
std::vector<std::uint8_t> readWhole(int descriptor, std::size_t size)
{
    std::vector<std::uint8_t> bytes(size);
    std::size_t done = 0;
    while (done < size) {
        const long long count = readSome(descriptor, bytes.data() + done, size - done);
        // A signal interrupted the read before it gave anything; it is tried again, not reported.
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            throw std::runtime_error("the file cannot be read (" + systemReason() + ")");
        }
        if (count == 0) {
            break;
        }
        done += static_cast<std::size_t>(count);
    }
    // Drops the unread rest if the file ended early, so that zeros left by the allocation are not
    // parsed as frames.
    bytes.resize(done);
    return bytes;
}

}

// Opened as a regular file only, so that a FIFO given by mistake is refused instead of
// waiting for a writer for ever.
InputRecording InputRecording::read(const std::string& fileName)
{
    const auto refused = [&fileName](const std::string& why) {
        return std::runtime_error("The replay \"" + printableText(fileName) + "\" cannot be used: " + why + ".");
    };
    const RegularFile file(fileName.c_str());
    // Asked before isOpen, so that something other than a regular file is refused with its own
    // reason and not as a failed opening.
    if (file.isOfAnotherKind()) {
        throw refused(file.getProblem());
    }
    if (!file.isOpen()) {
        throw refused("the file cannot be opened (" + file.getProblem() + ")");
    }
    // Checked before readWhole, which allocates the whole size at once.
    if (file.getSize() > FILE_SIZE_MAX) {
        throw refused("the file is too large to be a recording");
    }
    try {
        const std::vector<std::uint8_t> bytes =
            readWhole(file.getDescriptor(), static_cast<std::size_t>(file.getSize()));
        return parse(bytes.data(), bytes.size());
    } catch (const std::runtime_error& error) {
        // The reasons thrown by readWhole and parse do not name the file; it is added here once
        // for all of them.
        throw refused(error.what());
    }
}

bool InputRecording::readFrame(unsigned char (&inputs)[InputCounts::IDENTIFIERS], bool& isMusicPlaying,
                               MouseAndText& mouse)
{
    if (!hasFrameLeft()) {
        // At the end the caller's variables are left as they were.
        return false;
    }
    const std::uint8_t* record = frames_.data() + offset_;
    const std::uint8_t flags = record[0];
    isMusicPlaying = (flags & MUSIC_PLAYING_FLAG) != 0;
    const std::size_t count = record[1];
    for (std::size_t i = 0; i < count; ++i) {
        // A listed input changes state and the others keep theirs: one that is up and is listed in
        // frames 3 and 10 is down from frame 3 to frame 9.
        inputs_[record[2 + i]] ^= 1;
    }
    // Must move past the inputs first, because the mouse fields are taken from offset_ onwards.
    offset_ += 2 + count;
    readMouseFields(flags);
    std::memcpy(inputs, inputs_, sizeof inputs_);
    mouse = mouse_;
    return true;
}

std::uint32_t InputRecording::take(std::size_t byteCount)
{
    const std::uint32_t value = readLittleEndian(frames_.data() + offset_, byteCount);
    offset_ += byteCount;
    return value;
}

// In the order that the flags' bits give, as checked by parse.
void InputRecording::readMouseFields(std::uint8_t flags)
{
    if ((flags & POINTER_FLAG) != 0) {
        mouse_.x = static_cast<std::int32_t>(take(4));
        mouse_.y = static_cast<std::int32_t>(take(4));
    }
    if ((flags & BUTTONS_FLAG) != 0) {
        mouse_.buttons = static_cast<std::uint8_t>(take(1));
    }
    // The wheel, the typed text and the repeated keys last one frame and are reset when their flag
    // is missing; the pointer, the buttons, the composing text and the pads keep their last
    // values.
    mouse_.wheel = (flags & WHEEL_FLAG) != 0 ? static_cast<std::int32_t>(take(4)) : 0;
    mouse_.typed.clear();
    if ((flags & TYPED_FLAG) != 0) {
        const std::size_t length = take(1);
        mouse_.typed.append(reinterpret_cast<const char*>(frames_.data() + offset_), length);
        offset_ += length;
    }
    mouse_.repeated.reset();
    if ((flags & REPEATS_FLAG) != 0) {
        for (std::size_t count = take(1); count > 0; --count) {
            mouse_.repeated.set(take(1));
        }
    }
    if ((flags & COMPOSING_FLAG) != 0) {
        const std::size_t length = take(1);
        // Cleared only inside the branch: without the flag the text from earlier frames still
        // stands. append adds to what is there, so the old text must go first.
        mouse_.composing.clear();
        mouse_.composing.append(reinterpret_cast<const char*>(frames_.data() + offset_), length);
        offset_ += length;
        mouse_.composingCursor = static_cast<std::uint8_t>(take(1));
    }
    if ((flags & PADS_FLAG) != 0) {
        readPadFields();
    }
}

void InputRecording::readPadFields()
{
    for (std::size_t count = take(1); count > 0; --count) {
        PadFrame::Pad& pad = mouse_.pads.of(static_cast<int>(take(1)));
        const std::uint32_t fields = take(1);
        if ((fields & PAD_CONNECTED) == 0) {
            // Back to the default state, so nothing of the old pad remains for one connected later
            // in its place.
            pad = PadFrame::Pad();
            continue;
        }
        pad.isConnected = true;
        // Fields that are not announced keep the values from earlier frames, as the recorder
        // writes only what changed.
        if ((fields & PAD_DESCRIPTION) != 0) {
            pad.type = static_cast<std::uint8_t>(take(1));
            const std::size_t length = take(1);
            pad.name.assign(reinterpret_cast<const char*>(frames_.data() + offset_), length);
            offset_ += length;
        }
        if ((fields & PAD_BUTTONS) != 0) {
            pad.buttons = static_cast<std::uint16_t>(take(2));
        }
        if ((fields & PAD_AXES) != 0) {
            const std::uint32_t axes = take(1);
            // The values follow in rising order of the axes, as putPad wrote them, with no number
            // of their own; another order would give them to the wrong axes.
            for (int axis = 0; axis < PadFrame::AXIS_COUNT; ++axis) {
                if ((axes & (1u << axis)) != 0) {
                    pad.axes[axis] = static_cast<std::int16_t>(take(2));
                }
            }
        }
    }
}

}
