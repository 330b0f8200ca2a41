// The recording format on its own: what the recorder writes, the reader gives back.
#include "replay/RecordingFiles.h"

#include "Impl/Replay/InputRecorder.h"
#include "rig/Files.h"
#include "rig/StderrCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <csignal>
#include <iterator>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace replay {

// Lives in RecordedFrame's own namespace so that comparing vectors of frames inside EXPECT_EQ
// finds it. A field added to RecordedFrame has to be added here too, or the round trip tests pass
// even when that field comes back wrong.
bool operator==(const RecordedFrame& a, const RecordedFrame& b)
{
    return a.inputsDown == b.inputsDown && a.isMusicPlaying == b.isMusicPlaying && a.x == b.x && a.y == b.y
        && a.buttons == b.buttons && a.wheel == b.wheel && a.typed == b.typed && a.repeated == b.repeated
        && a.composing == b.composing && a.composingCursor == b.composingCursor;
}

// GoogleTest finds this by argument lookup and uses it when a comparison of frames fails; inputs
// appear as their numbers.
void PrintTo(const RecordedFrame& frame, std::ostream* out)
{
    *out << "{";
    for (int id : frame.inputsDown) {
        *out << id << " ";
    }
    *out << (frame.isMusicPlaying ? "music" : "silence") << " at " << frame.x << "," << frame.y << " buttons "
         << frame.buttons << " wheel " << frame.wheel << " typed \"" << frame.typed << "\" repeated";
    for (int id : frame.repeated) {
        *out << " " << id;
    }
    *out << " composing \"" << frame.composing << "\" at " << frame.composingCursor << "}";
}

}

namespace {

using replay::RecordedFrame;
namespace InputCounts = Tamo::InputCounts;
using Tamo::InputRecording;

// The size is passed along because a recording holds zero bytes, which would end a C string early.
InputRecording parsed(const std::string& bytes)
{
    return InputRecording::parse(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

// Reads the recording to its end, so a second call on the same object finds no frames. Ids are
// collected in rising order and once each, so the frames a test expects must list inputsDown and
// repeated in that order to compare equal.
std::vector<RecordedFrame> replayed(InputRecording& recording)
{
    std::vector<RecordedFrame> frames;
    unsigned char inputs[InputCounts::IDENTIFIERS];
    bool isMusicPlaying = false;
    Tamo::MouseAndText mouse;
    while (recording.readFrame(inputs, isMusicPlaying, mouse)) {
        RecordedFrame frame;
        for (int id = 0; id < InputCounts::IDENTIFIERS; ++id) {
            if (inputs[id] != 0) {
                frame.inputsDown.push_back(id);
            }
        }
        frame.isMusicPlaying = isMusicPlaying;
        frame.x = mouse.x;
        frame.y = mouse.y;
        frame.buttons = mouse.buttons;
        frame.wheel = mouse.wheel;
        frame.typed = mouse.typed.text();
        for (int id = 0; id < InputCounts::IDENTIFIERS; ++id) {
            if (mouse.repeated[static_cast<std::size_t>(id)]) {
                frame.repeated.push_back(id);
            }
        }
        frame.composing = mouse.composing.text();
        frame.composingCursor = mouse.composingCursor;
        frames.push_back(frame);
    }
    return frames;
}

// Between them the frames press two inputs at once, release one while another stays down, change
// the music answer alone (third to fourth) and change several inputs together. The version 1 test
// replays them too, so they must keep the default mouse and hold no key numbered after the virtual
// controllers.
const std::vector<RecordedFrame> FRAMES = {
    {{}, false},          {{Tamo::K_A, Tamo::J1_BTN1}, true}, {{Tamo::K_A}, true},
    {{Tamo::K_A}, false}, {{1, 42, 93, 133}, false},          {{}, true},
};

// Frames with the keys numbered after the virtual controllers, which version 3 added.
const std::vector<RecordedFrame> MORE_KEY_FRAMES = {
    {{Tamo::K_BACKSPACE}, false},
    {{Tamo::K_A, Tamo::K_BACKSPACE, Tamo::K_NUMEQUALS}, false},
    {{1, 133, 174, 202}, true},
    {{}, false},
};

class RecordingFormat : public testing::Test {
protected:
    // Each call writes the same run.rec and returns its bytes as a string of their own. Tests that
    // subtract the sizes of two recordings need the second call to start the file over, not append
    // to it.
    std::string record(const std::vector<RecordedFrame>& frames,
                       const InputRecording::Header& header = replay::seamHeader())
    {
        return replay::recordingBytes(dir_.path("run.rec"), header, frames);
    }

    rig::TemporaryDirectory dir_;
};

TEST_F(RecordingFormat, EveryFrameReplaysItsInputsAndMusicAnswer)
{
    // The frame count is known from parsing alone, before the first frame is read; hasFrameLeft
    // turns false only after replayed has read them all.
    InputRecording recording = parsed(record(FRAMES));
    EXPECT_EQ(recording.getFrameCount(), FRAMES.size());
    EXPECT_EQ(replayed(recording), FRAMES);
    EXPECT_FALSE(recording.hasFrameLeft());
}

// Headers at both ends of every field's range, and one whose caption is longer than the
// format holds: the recorder keeps the caption's first CAPTION_SIZE_MAX bytes.
struct HeaderCase {
    const char* name;
    InputRecording::Header (*header)();
    // How many bytes of the caption must come back: its full length up to 4096, and 4096 for
    // anything longer.
    std::size_t captionSizeRead;
};

InputRecording::Header aTypicalRun()
{
    InputRecording::Header header = replay::seamHeader();
    header.isFullScreen = true;
    header.width = 1000;
    header.height = 700;
    header.masterVolume = 0.29f;
    header.caption = "A game: with colons";
    // The first and the last of the 160 assignments, so a table shifted or cut by one entry would
    // show.
    header.assignments[0] = Tamo::K_LEFT;
    header.assignments[159] = Tamo::J2_BTN16;
    return header;
}

InputRecording::Header theLowestEnds()
{
    InputRecording::Header header;  // every assignment INPUT_NONE, no caption
    header.width = INT32_MIN;
    header.height = INT32_MIN;
    header.masterVolume = 0.0f;
    return header;
}

InputRecording::Header theHighestEnds()
{
    InputRecording::Header header;
    header.width = INT32_MAX;
    header.height = INT32_MAX;
    header.masterVolume = 1.0f;
    std::fill(std::begin(header.assignments), std::end(header.assignments), InputCounts::PHYSICAL - 1);
    // Exactly as long as the format holds, so nothing is cut; aCaptionOverTheCap has 4102 bytes
    // and loses its last six, "beyond".
    header.caption = std::string(4096, 'c');
    return header;
}

InputRecording::Header aCaptionOverTheCap()
{
    InputRecording::Header header = replay::seamHeader();
    header.caption = std::string(4096, 'a') + "beyond";
    return header;
}

const HeaderCase HEADER_CASES[] = {
    {"ATypicalRun", aTypicalRun, 19},
    {"TheLowestEnds", theLowestEnds, 0},
    {"TheHighestEnds", theHighestEnds, 4096},
    {"ACaptionOverTheCap", aCaptionOverTheCap, 4096},
};

// Without it GoogleTest would describe a case by the raw bytes of the struct, pointers included.
void PrintTo(const HeaderCase& c, std::ostream* out) { *out << c.name; }

class RecordedHeader : public RecordingFormat, public testing::WithParamInterface<HeaderCase> {};

TEST_P(RecordedHeader, ComesBackAsWritten)
{
    const InputRecording::Header header = GetParam().header();
    const InputRecording::Header read = parsed(record({}, header)).getHeader();
    EXPECT_EQ(read.isFullScreen, header.isFullScreen);
    EXPECT_EQ(read.width, header.width);
    EXPECT_EQ(read.height, header.height);
    EXPECT_EQ(read.masterVolume, header.masterVolume);
    // substr(0, n) gives the whole caption when n is its length, so one check serves both the
    // captions kept whole and the one cut at 4096 bytes.
    EXPECT_EQ(read.caption, header.caption.substr(0, GetParam().captionSizeRead));
    // Copied into vectors because EXPECT_EQ on two arrays would compare their addresses, not their
    // entries.
    EXPECT_EQ(std::vector<int>(read.assignments, read.assignments + 160),
              std::vector<int>(header.assignments, header.assignments + 160));
}

INSTANTIATE_TEST_SUITE_P(Replay, RecordedHeader, testing::ValuesIn(HEADER_CASES),
                         [](const testing::TestParamInfo<HeaderCase>& info) { return std::string(info.param.name); });

// Subtracting the recording of one frame removes the header and the record that presses Z. What is
// left is 100 records in which Z merely stays down, at two bytes each: 200.
TEST_F(RecordingFormat, AFrameWhereNothingChangedCostsTwoBytes)
{
    const std::size_t oneFrame = record({{{Tamo::K_Z}, false}}).size();
    const std::size_t hundredMore = record(std::vector<RecordedFrame>(101, {{Tamo::K_Z}, false})).size();
    EXPECT_EQ(hundredMore - oneFrame, 200u);
}

// A killed game can leave any part of its last record on disk.
TEST_F(RecordingFormat, ALastRecordCutShortIsDroppedAndTheFramesBeforeItReplay)
{
    const std::vector<RecordedFrame> frames = {{{Tamo::K_A}, false}, {{Tamo::K_B, Tamo::K_C, Tamo::K_D}, true}};
    const std::string complete = record(frames);
    const std::size_t lastRecordSize = 2 + 4;  // flags, count, A up, B C D down
    // Stops at five of the six bytes. Cutting all six would end the file cleanly after the first
    // frame, with no partial record to drop.
    for (std::size_t cut = 1; cut < lastRecordSize; ++cut) {
        InputRecording recording = parsed(complete.substr(0, complete.size() - cut));
        EXPECT_EQ(recording.getFrameCount(), 1u) << cut << " bytes cut";
        EXPECT_EQ(replayed(recording), std::vector<RecordedFrame>(frames.begin(), frames.begin() + 1));
    }
}

// Frames of a drag with the left button, a right click, the wheel both ways and typed text,
// with the pointer over the margins of a full screen on both sides.
std::vector<RecordedFrame> mouseFrames()
{
    // Each frame starts as a copy of the one before, so only the fields assigned next differ.
    // Frame 0 keeps the defaults, with the pointer at the centre.
    std::vector<RecordedFrame> frames(9);
    frames[1].x = 10;
    frames[1].y = 20;
    frames[1].buttons = 1;
    frames[2] = frames[1];
    frames[2].x = -80;
    frames[2].y = 500;
    frames[3] = frames[2];
    frames[3].buttons = 1 | 4;
    frames[3].wheel = 3;
    frames[4] = frames[3];
    // 31 is 1 + 2 + 4 + 8 + 16, so five button bits are set at once.
    frames[4].buttons = 31;
    frames[4].wheel = -2;
    // Characters of one, two and four bytes in UTF-8, seven bytes in all.
    frames[4].typed = "n\xC3\xA9\xF0\x9F\x98\x80";
    frames[5] = frames[4];
    frames[5].wheel = 0;
    // Fills the typed text to its limit. The next frame clears it, so a reader that carried text
    // over from the frame before would fail.
    frames[5].typed = std::string(Tamo::TypedText::SIZE_MAX_, 'z');
    frames[6] = frames[5];
    frames[6].typed.clear();
    frames[6].x = INT_MIN;
    frames[6].y = INT_MAX;
    frames[6].buttons = 0;
    frames[6].inputsDown = {Tamo::K_ENTER};
    // Frame 7 repeats frame 6 exactly, and frame 8 changes only the music answer, so the extreme
    // coordinates and the held key must survive records that do not mention them.
    frames[7] = frames[6];
    frames[8] = frames[7];
    frames[8].isMusicPlaying = true;
    return frames;
}

TEST_F(RecordingFormat, EveryFrameReplaysItsMouseAndTypedText)
{
    const std::vector<RecordedFrame> frames = mouseFrames();
    InputRecording recording = parsed(record(frames));
    EXPECT_EQ(replayed(recording), frames);
}

TEST_F(RecordingFormat, OnlyWhatChangedInTheMouseIsWritten)
{
    RecordedFrame held;
    held.x = -5;
    held.y = 7;
    held.buttons = 2;
    const std::size_t oneFrame = record({held}).size();
    const std::size_t hundredMore = record(std::vector<RecordedFrame>(101, held)).size();
    // The position and buttons differ from the defaults, so the first record writes them; the 100
    // after it cost two bytes each.
    EXPECT_EQ(hundredMore - oneFrame, 200u) << "an idle frame with the mouse held still";
    RecordedFrame moved = held;
    moved.x = -6;
    // The move costs eight bytes although only x changed.
    EXPECT_EQ(record({held, moved}).size() - oneFrame, 2u + 8u) << "a frame of a drag";
    RecordedFrame turned = held;
    turned.wheel = 1;
    // The wheel is an amount for one frame, not a state that lasts: the second turn of 1 is
    // written again although it equals the first, so the two frames cost 2 * 6 = 12 bytes.
    EXPECT_EQ(record({held, turned, turned}).size() - oneFrame, 2 * (2u + 4u)) << "frames of the wheel";
}

TEST_F(RecordingFormat, TheKeysAfterTheVirtualControllersReplay)
{
    InputRecording recording = parsed(record(MORE_KEY_FRAMES));
    EXPECT_EQ(replayed(recording), MORE_KEY_FRAMES);
}

// Backspace held and repeating, text composed and committed.
std::vector<RecordedFrame> editingFrames()
{
    std::vector<RecordedFrame> frames(6);
    frames[1].inputsDown = {Tamo::K_BACKSPACE};
    frames[2] = frames[1];
    frames[2].repeated = {Tamo::K_BACKSPACE};
    frames[3] = frames[2];
    // A is repeated without being in inputsDown, so repeats must be recorded apart from the inputs
    // that are down.
    frames[3].repeated = {Tamo::K_A, Tamo::K_BACKSPACE};
    frames[3].composing = "にほ";
    // Each of the two characters takes three bytes in UTF-8, so as a byte offset 3 lies between
    // them.
    frames[3].composingCursor = 3;
    frames[4] = frames[3];
    frames[4].repeated.clear();
    // Built from the defaults and not from frame 4, so the key comes up and the composing text
    // vanishes in the same frame that types the committed text.
    frames[5].typed = "日本";
    return frames;
}

TEST_F(RecordingFormat, RepeatsAndComposingTextReplay)
{
    const std::vector<RecordedFrame> frames = editingFrames();
    InputRecording recording = parsed(record(frames));
    EXPECT_EQ(replayed(recording), frames);
}

TEST_F(RecordingFormat, ComposingTextIsWrittenOnlyWhenItChanges)
{
    RecordedFrame composing;
    composing.composing = "abc";
    composing.composingCursor = 1;
    const std::size_t oneFrame = record({composing}).size();
    // The text and cursor are in the first record; the ten frames that keep them cost two bytes
    // each, 20 in all.
    EXPECT_EQ(record(std::vector<RecordedFrame>(11, composing)).size() - oneFrame, 20u);
}

TEST_F(RecordingFormat, ALastRecordCutShortInItsEditingFieldsIsDropped)
{
    const std::vector<RecordedFrame> frames = editingFrames();
    // Frame 3 straight after frame 0 puts a key, two repeats, the composing text and its cursor
    // into one record. Both recordings share the header and first record, so their difference in
    // size is that record's length and the cuts fall at each byte inside it.
    const std::string longer = record({frames[0], frames[3]});
    const std::string first = record({frames[0]});
    for (std::size_t cut = 1; cut < longer.size() - first.size(); ++cut) {
        InputRecording recording = parsed(longer.substr(0, longer.size() - cut));
        EXPECT_EQ(recording.getFrameCount(), 1u) << cut << " bytes cut";
    }
}

TEST_F(RecordingFormat, TheKeysAfterTheVirtualControllersCostAByteWhenTheyChange)
{
    const std::size_t oneFrame = record({{{}, false}}).size();
    // Pressing the key costs the two bytes of an unchanged frame and one more; holding it in the
    // next frame costs just the two.
    EXPECT_EQ(record({{{}, false}, {{Tamo::K_PERIOD}, false}, {{Tamo::K_PERIOD}, false}}).size() - oneFrame, 3u + 2u);
}

// A version 2 recording is a version 3 one whose frames hold none of the keys after the
// virtual controllers.
TEST_F(RecordingFormat, AVersionTwoRecordingReplaysItsMouseAndKeys)
{
    const std::vector<RecordedFrame> frames = mouseFrames();
    std::string bytes = record(frames);
    // The version byte follows the magic, and only it is changed. That works while mouseFrames
    // uses no later keys, repeats or composing text.
    bytes[InputRecording::MAGIC_SIZE] = '\x02';
    InputRecording recording = parsed(bytes);
    EXPECT_EQ(replayed(recording), frames);
}

// Version 1 holds no mouse: its frames replay with the pointer at the screen's centre and
// nothing held, and its flags have no mouse bits.
TEST_F(RecordingFormat, AVersionOneRecordingReplaysWithTheMouseStillAtTheCentre)
{
    std::string bytes = record(FRAMES);
    bytes[InputRecording::MAGIC_SIZE] = '\x01';
    InputRecording recording = parsed(bytes);
    // The default mouse of FRAMES, 320,240, is the centre of the 640x480 window in seamHeader,
    // which is where version 1 puts the pointer.
    EXPECT_EQ(replayed(recording), FRAMES);
}

TEST_F(RecordingFormat, ALastRecordCutShortInItsMouseFieldsIsDropped)
{
    const std::vector<RecordedFrame> frames = mouseFrames();
    const std::string complete = record(frames);
    const std::string withoutLast = record(std::vector<RecordedFrame>(frames.begin(), frames.end() - 1));
    // Frame 4 after frame 0 changes the position, buttons, wheel and typed text in one record, so
    // the cuts reach into each of them.
    const std::string longer = record({frames[0], frames[4]});
    const std::string first = record({frames[0]});
    for (std::size_t cut = 1; cut < longer.size() - first.size(); ++cut) {
        InputRecording recording = parsed(longer.substr(0, longer.size() - cut));
        EXPECT_EQ(recording.getFrameCount(), 1u) << cut << " bytes cut";
        EXPECT_TRUE(recording.isCutShort()) << cut << " bytes cut";
    }
    EXPECT_EQ(parsed(complete).getFrameCount(), frames.size());
    EXPECT_EQ(parsed(withoutLast).getFrameCount(), frames.size() - 1);
}

// A recording is read whole, so its size is bounded before anything is read: 512 MiB. The
// files are a header and then a hole, which takes no disk and reads as frames where nothing
// changed.
constexpr off_t SIZE_CAP = off_t{512} * 1024 * 1024;

class RecordingSize : public RecordingFormat {
protected:
    std::string sparseRecording(off_t size)
    {
        // Leaves a file holding just the header, which truncate then extends with zeros. The size
        // asked for must not be below the header's, or the header itself would be cut.
        headerSize_ = record({}).size();
        const std::string fileName = dir_.path("run.rec");
        EXPECT_EQ(truncate(fileName.c_str(), size), 0);
        return fileName;
    }

    std::size_t headerSize_ = 0;
};

TEST_F(RecordingSize, AFileOneByteOverTheCapIsRefused)
{
    const std::string fileName = sparseRecording(SIZE_CAP + 1);
    try {
        InputRecording::read(fileName);
        // Reached only if read returns without throwing. The message is checked below so that a
        // refusal for another reason does not pass.
        ADD_FAILURE() << "the file was read";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("too large to be a recording"), std::string::npos) << error.what();
    }
}

// The header has an odd number of bytes, so the last record of the hole is cut short.
TEST_F(RecordingSize, AFileOfExactlyTheCapIsRead)
{
    const std::string fileName = sparseRecording(SIZE_CAP);
    // With the 189 byte header, 536870912 - 189 leaves 536870723 bytes: 268435361 records of two
    // bytes and one byte over, which the division drops as the reader must.
    EXPECT_EQ(InputRecording::read(fileName).getFrameCount(), (static_cast<std::size_t>(SIZE_CAP) - headerSize_) / 2);
}

TEST_F(RecordingFormat, AFileThatCannotBeCreatedIsReportedAndNothingIsWritten)
{
    rig::StderrCapture stderrText;
    const std::string bytes = replay::recordingBytes(dir_.path("missing/run.rec"), replay::seamHeader(), FRAMES);
    const std::string report = stderrText.text();
    EXPECT_EQ(bytes, "");
    EXPECT_NE(report.find("TAMO_RECORD: \"" + dir_.path("missing/run.rec") + "\" cannot be created"), std::string::npos)
        << report;
    // The recorder is still handed all the frames after it failed to open the file, and none of
    // them may add a line to the report.
    EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 1);
}

// A file size limit makes every write past it fail, as a full disk does.
class FileSizeLimit {
public:
    // The default action of SIGXFSZ ends the process. With it ignored before the limit is set, a
    // write past the limit returns an error instead.
    explicit FileSizeLimit(rlim_t bytes) : previousHandler_(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &previous_);
        // Only the soft limit is lowered. An unprivileged process cannot raise its hard limit
        // again, so lowering that would make the restore in the destructor fail.
        const rlimit limit{bytes, previous_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        // The limit goes back before the handler, so the low limit is never in force with the
        // signal's default action.
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous_{};
    void (*previousHandler_)(int);
};

TEST_F(RecordingFormat, AWriteFailureStopsTheRecordingWithOneLine)
{
    const std::string fileName = dir_.path("full.rec");
    rig::StderrCapture stderrText;
    {
        // Room for the report in the captured standard error, which the limit binds too, but
        // not for the recording's header of 189 bytes.
        const FileSizeLimit limit(160);
        // Declared after limit and so destroyed before it: whatever the recorder does on closing
        // still happens under the limit.
        Tamo::InputRecorder recorder(fileName, replay::seamHeader());
        const unsigned char inputs[InputCounts::IDENTIFIERS] = {};
        recorder.writeFrame(inputs, false, Tamo::MouseAndText());
        EXPECT_FALSE(recorder.isRecording());
    }
    const std::string report = stderrText.text();
    EXPECT_NE(report.find("TAMO_RECORD: \"" + fileName + "\" cannot be written"), std::string::npos) << report;
    EXPECT_NE(report.find("the recording stops here"), std::string::npos) << report;
    // One line covers the whole failure, including the frame written and the recorder's end.
    EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 1);
}

// Where the recording goes may hold something planted there: a link is not followed and
// only a regular file is written, so what lies behind stays as it was.
struct UnusableTarget {
    const char* name;
    // Puts the obstacle in the test's directory, if it needs one, and returns the path to record
    // to.
    std::string (*make)(const rig::TemporaryDirectory& dir);
    // The text expected in the report's parentheses. For a directory it is the system's own
    // message for EISDIR.
    const char* reason;
};

void PrintTo(const UnusableTarget& target, std::ostream* out) { *out << target.name; }

const UnusableTarget UNUSABLE_TARGETS[] = {
    {"LinkToAFile",
     [](const rig::TemporaryDirectory& dir) {
         // The link leads to a file that exists, so following it would open and overwrite real
         // contents.
         EXPECT_EQ(symlink(dir.path("precious").c_str(), dir.path("run.rec").c_str()), 0);
         return dir.path("run.rec");
     },
     "it is a symbolic link, which is not followed"},
    {"Fifo",
     [](const rig::TemporaryDirectory& dir) {
         // Nothing reads this fifo, so an open that waited for a reader would hang the test.
         EXPECT_EQ(mkfifo(dir.path("run.rec").c_str(), 0600), 0);
         return dir.path("run.rec");
     },
     "it is not a regular file"},
    {"Device", [](const rig::TemporaryDirectory&) { return std::string("/dev/null"); }, "it is not a regular file"},
    {"Directory", [](const rig::TemporaryDirectory& dir) { return dir.path(); }, "Is a directory"},
};

// Every case's directory holds a file the recorder must never touch.
class UnusableRecordingTarget : public testing::TestWithParam<UnusableTarget> {
protected:
    // Runs before make, so the link case has its target in place.
    UnusableRecordingTarget() { rig::writeFile(dir_.path("precious"), "precious"); }

    rig::TemporaryDirectory dir_;
};

TEST_P(UnusableRecordingTarget, IsRefusedWithItsReasonAndLeftAsItWas)
{
    const std::string fileName = GetParam().make(dir_);
    rig::StderrCapture stderrText;
    Tamo::InputRecorder recorder(fileName, replay::seamHeader());
    EXPECT_FALSE(recorder.isRecording());
    // Compares all of the captured text, so an extra line or a different reason fails as well.
    EXPECT_EQ(stderrText.text(),
              "Tamo: TAMO_RECORD: \"" + fileName + "\" cannot be created (" + GetParam().reason
                  + "); the run is not recorded\n");
    EXPECT_EQ(rig::readFile(dir_.path("precious")), "precious");
}

INSTANTIATE_TEST_SUITE_P(RecordingFormat, UnusableRecordingTarget, testing::ValuesIn(UNUSABLE_TARGETS),
                         [](const testing::TestParamInfo<UnusableTarget>& info) {
                             return std::string(info.param.name);
                         });

}
