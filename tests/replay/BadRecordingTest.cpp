// Files that are no usable recording, given to a game as its replay: each is refused with
// a message that names the file and the fault, before SDL starts and so before any frame.
#include "replay/RecordingFiles.h"

#include "fakes/FakeLog.h"
#include "rig/Environment.h"
#include "rig/Files.h"
#include "system/SystemTestSupport.h"

#include <Tamo/System.h>

#include <random>
#include <stdexcept>
#include <sys/stat.h>

namespace {

// A valid recording of two frames; the cases damage it.
std::string validRecording(const std::string& fileName)
{
    // These are frames 0 and 1: the first with K_A down, the second with no key. Cases that append
    // bytes therefore damage frame 2.
    return replay::recordingBytes(fileName, replay::seamHeader(), {{{Tamo::K_A}, false}, {{}, true}});
}

// Byte offsets of the header fields, as the format lays them out.
constexpr std::size_t VERSION_AT = 8;
// The first 8 bytes, the 2 of the version and three fields of 1, 4 and 4 bytes put the volume at
// 19.
constexpr std::size_t VOLUME_AT = 8 + 2 + 1 + 4 + 4;
// The volume takes 4 bytes, so the assignments start at 23, one byte each: ASSIGNMENTS_AT + 3 is
// assignment 3.
constexpr std::size_t ASSIGNMENTS_AT = VOLUME_AT + 4;
// 23 + 160 = 183. A header cut to 100 bytes thus ends among the assignments.
constexpr std::size_t CAPTION_AT = ASSIGNMENTS_AT + 160;
// A length of 2 bytes and the 4 letters of the caption give 183 + 6 = 189, where frame 0 starts.
// With a caption of another length in seamHeader(), the cases that replace bytes here would hit
// the wrong ones.
constexpr std::size_t HEADER_SIZE = CAPTION_AT + 2 + 4;  // caption "seam"

std::string randomBytes()
{
    // The fixed seed gives the same bytes in every run, as the standard defines this generator's
    // output.
    std::mt19937 generator(13);
    // Longer than the 189 bytes of the valid header, so that the refusal comes from the content
    // and not from a header cut short.
    std::string bytes(300, '\0');
    for (char& byte : bytes) {
        // The cast keeps the low 8 bits of each 32-bit number.
        byte = static_cast<char>(generator());
    }
    return bytes;
}

struct BadRecording {
    const char* name;
    // Takes the valid bytes by value and returns the damaged ones, so no case affects another. It
    // is a plain function pointer, so the lambdas in the table cannot capture anything.
    std::string (*damage)(std::string valid);
    // Looked for inside the whole message, so a part of it is enough.
    const char* message;
};

void PrintTo(const BadRecording& bad, std::ostream* out) { *out << bad.name; }

// A frame starts with a byte of flags and a count of changed inputs, followed by their identifiers
// in strictly rising order: 00 02 0c 0b is two changes, 12 and then 11, and is refused. Numbers of
// two bytes have the low byte first, so the caption length 01 10 is 4097. Literals with a zero
// byte are passed with their length, because a C string would end at the zero.
const BadRecording BAD_RECORDINGS[] = {
    {"Empty", [](std::string) { return std::string(); }, "the file is empty"},
    {"WrongMagic", [](std::string valid) { return valid.replace(0, 7, "TAMOWAV"); }, "not a Tamo input recording"},
    {"ShorterThanTheMagic", [](std::string) { return std::string("TAMO"); }, "the header is cut short"},
    {"AnotherVersion", [](std::string valid) { return valid.replace(VERSION_AT, 2, "\x04\x00", 2); },
     "a recording of version 4; this Tamo reads versions 1 to 3"},
    {"VersionZero", [](std::string valid) { return valid.replace(VERSION_AT, 2, "\x00\x00", 2); },
     "a recording of version 0; this Tamo reads versions 1 to 3"},
    {"TruncatedHeader", [](std::string valid) { return valid.substr(0, 100); }, "the header is cut short"},
    {"RandomBytes", [](std::string) { return randomBytes(); }, "not a Tamo input recording"},
    {"VolumeOutOfRange", [](std::string valid) { return valid.replace(VOLUME_AT, 4, "\x00\x00\x00\x40", 4); },
     "master volume out of 0 ... 1"},
    {"VolumeJustAboveOne", [](std::string valid) { return valid.replace(VOLUME_AT, 4, "\x01\x00\x80\x3f", 4); },
     "master volume out of 0 ... 1"},
    {"VolumeJustBelowZero", [](std::string valid) { return valid.replace(VOLUME_AT, 4, "\x01\x00\x00\x80", 4); },
     "master volume out of 0 ... 1"},
    {"VolumeNotANumber", [](std::string valid) { return valid.replace(VOLUME_AT, 4, "\x00\x00\xc0\x7f", 4); },
     "master volume out of 0 ... 1"},
    {"AssignmentOfAVirtualInput", [](std::string valid) { return valid.replace(ASSIGNMENTS_AT + 3, 1, "\x86", 1); },
     "assignment 3 is input 134"},
    {"CaptionOverTheCap",
     [](std::string valid) { return valid.substr(0, CAPTION_AT) + "\x01\x10" + std::string(4097, 'c'); },
     "caption of 4097 bytes"},
    {"FrameWithUnknownFlags", [](std::string valid) { return valid.replace(HEADER_SIZE, 1, "\x80", 1); },
     "frame 0 is damaged (unknown flags 128)"},
    {"VersionOneFrameWithAMouseFlag",
     [](std::string valid) { return valid.replace(VERSION_AT, 2, "\x01\x00", 2).replace(HEADER_SIZE, 1, "\x02", 1); },
     "frame 0 is damaged (unknown flags 2)"},
    {"FrameWithAButtonBeyondTheFifth", [](std::string valid) { return valid + std::string("\x04\x00\x20", 3); },
     "frame 2 is damaged (buttons 32)"},
    {"FrameWithAWheelOfNoNotches", [](std::string valid) { return valid + std::string("\x08\x00\x00\x00\x00\x00", 6); },
     "frame 2 is damaged (a wheel turned by 0 notches)"},
    {"FrameWithTypedTextOfNoBytes", [](std::string valid) { return valid + std::string("\x10\x00\x00", 3); },
     "frame 2 is damaged (typed text of 0 bytes)"},
    {"FrameWithATypedControlCharacter",
     [](std::string valid) {
         // The literal is split because a hex escape takes every hex digit after it: "\x02a" would
         // be the single byte 2a. The five bytes are the flags, no changes, a text length of 2,
         // the letter and the control character 08.
         return valid
             + std::string("\x10\x00\x02"
                           "a\x08",
                           5);
     },
     "frame 2 is damaged (typed text that is not UTF-8 without control characters)"},
    {"FrameWithTypedMalformedUtf8", [](std::string valid) { return valid + std::string("\x10\x00\x01\xC3", 4); },
     "frame 2 is damaged (typed text that is not UTF-8 without control characters)"},
    {"FrameWithMoreChangesThanInputs", [](std::string valid) { return valid.replace(HEADER_SIZE + 1, 1, "\xa3", 1); },
     "frame 0 is damaged (163 changed inputs)"},
    {"VersionTwoFrameWithMoreChangesThanInputs",
     [](std::string valid) {
         // The limit depends on the version: here 134 changes are already too many, while the case
         // for the current version uses 163. Replacing the version keeps the header's length, so
         // HEADER_SIZE still points at frame 0.
         return valid.replace(VERSION_AT, 2, "\x02\x00", 2).replace(HEADER_SIZE + 1, 1, "\x86", 1);
     },
     "frame 0 is damaged (134 changed inputs)"},
    {"FrameWithAnInputOutOfOrder",
     [](std::string valid) { return valid.substr(0, HEADER_SIZE) + std::string("\x00\x02\x0c\x0b", 4); },
     "frame 0 is damaged (input 11 after 12)"},
    {"FrameWithARepeatedInput",
     [](std::string valid) { return valid.substr(0, HEADER_SIZE) + std::string("\x00\x02\x0c\x0c", 4); },
     "frame 0 is damaged (input 12 after 12)"},
    {"FrameWithAVirtualInput", [](std::string valid) { return valid + std::string("\x00\x01\x86", 3); },
     "frame 2 is damaged (input 134 after 0)"},
    {"FrameWithAnInputBeyondTheNumbering", [](std::string valid) { return valid + std::string("\x00\x01\xcb", 3); },
     "frame 2 is damaged (input 203 after 0)"},
    {"VersionTwoFrameWithARepeat",
     [](std::string valid) { return valid.replace(VERSION_AT, 2, "\x02\x00", 2).replace(HEADER_SIZE, 1, "\x20", 1); },
     "frame 0 is damaged (unknown flags 32)"},
    {"FrameWithNoKeyRepeated", [](std::string valid) { return valid + std::string("\x20\x00\x00", 3); },
     "frame 2 is damaged (0 keys repeated)"},
    {"FrameWithAPadButtonRepeated", [](std::string valid) { return valid + std::string("\x20\x00\x01\x62", 4); },
     "frame 2 is damaged (key 98 repeated after 0)"},
    {"FrameWithComposingTextTooLong",
     [](std::string valid) { return valid + std::string("\x40\x00\x21", 3) + std::string(33, 'a') + "\x00"; },
     "frame 2 is damaged (composing text of 33 bytes)"},
    {"FrameWithAComposingCursorInsideACharacter",
     [](std::string valid) { return valid + std::string("\x40\x00\x02\xC3\xA9\x01", 6); },
     "its cursor inside a character"},
    {"FrameWithAComposingCursorPastItsEnd",
     [](std::string valid) {
         // Split for the same reason as the typed text above, as "\x01a" would be one byte. The
         // text is 1 byte long and the cursor stands at 2, which gets the same message as a cursor
         // between the two bytes of one character.
         return valid
             + std::string("\x40\x00\x01"
                           "a\x02",
                           5);
     },
     "its cursor inside a character"},
    {"VersionTwoFrameWithAKeyAfterTheControllers",
     [](std::string valid) { return valid.replace(VERSION_AT, 2, "\x02\x00", 2) + std::string("\x00\x01\xae", 3); },
     "frame 2 is damaged (input 174 after 0)"},
};

class RefusedReplay : public systemtest::SeamTest, public testing::WithParamInterface<BadRecording> {
protected:
    // GoogleTest builds a new fixture for each case, so each has a directory of its own.
    rig::TemporaryDirectory dir_;
};

TEST_P(RefusedReplay, IsRefusedWithItsMessageBeforeSdlStarts)
{
    const std::string fileName = dir_.path("bad.rec");
    // The file must be complete before initialize() is called, as that is where the replay is read
    // and refused.
    rig::writeFile(fileName, GetParam().damage(validRecording(fileName)));
    // Has to stay in scope until initialize() has run, since the game learns of its replay from
    // this variable.
    rig::ScopedVariable replay("TAMO_REPLAY", fileName);
    Tamo::System* system = Tamo::System::getInstance();
    try {
        system->initialize(false, 640, 480, "seam");
        // Reached only when nothing was thrown. The failure is not fatal, so the checks below the
        // handler still run.
        ADD_FAILURE() << "the replay was accepted";
    } catch (const std::runtime_error& error) {
        const std::string message = error.what();
        // The path is expected in quotes and exactly as the variable gave it.
        EXPECT_NE(message.find("\"" + fileName + "\""), std::string::npos) << message;
        EXPECT_NE(message.find(GetParam().message), std::string::npos) << message;
    }
    // An index of -1 means that the fakes recorded no such call.
    EXPECT_EQ(fake::log().indexOf("SDL_Init"), -1);
    EXPECT_EQ(system->getFrameCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Replay, RefusedReplay, testing::ValuesIn(BAD_RECORDINGS),
                         [](const testing::TestParamInfo<BadRecording>& info) { return std::string(info.param.name); });

// Paths that hold no file to read: each is refused with the system's reason or the kind of
// thing it is, and a FIFO is refused at once rather than waiting for a writer.
struct UnusablePath {
    const char* name;
    // Puts the unusable thing at the path; for a missing file it does nothing. It returns void
    // because ASSERT_EQ needs that, and a failed assertion leaves only this function, not the test
    // that called it.
    void (*make)(const std::string& path);
    // The complete reason without its full stop, which the test adds.
    const char* message;
};

void PrintTo(const UnusablePath& unusable, std::ostream* out) { *out << unusable.name; }

const UnusablePath UNUSABLE_PATHS[] = {
    {"Missing", [](const std::string&) {}, "the file cannot be opened (No such file or directory)"},
    {"Directory", [](const std::string& path) { ASSERT_EQ(mkdir(path.c_str(), 0700), 0); }, "it is a directory"},
    {"Fifo", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }, "it is not a regular file"},
};

class UnusableReplay : public systemtest::SeamTest, public testing::WithParamInterface<UnusablePath> {
protected:
    rig::TemporaryDirectory dir_;
};

TEST_P(UnusableReplay, IsRefusedWithTheReasonBeforeSdlStarts)
{
    // Nothing may exist at this path yet, or mkdir and mkfifo would fail.
    const std::string path = dir_.path("replay");
    GetParam().make(path);
    rig::ScopedVariable replay("TAMO_REPLAY", path);
    try {
        Tamo::System::getInstance()->initialize(false, 640, 480, "seam");
        ADD_FAILURE() << "the replay was accepted";
    } catch (const std::runtime_error& error) {
        // Compares the whole message, unlike the damaged recordings above: a directory gives the
        // quoted path, "cannot be used: it is a directory" and a full stop.
        EXPECT_EQ(std::string(error.what()), "The replay \"" + path + "\" cannot be used: " + GetParam().message + ".");
    }
    EXPECT_EQ(fake::log().indexOf("SDL_Init"), -1);
}

// The prefix is the same as for the damaged recordings; the fixture's name keeps the two groups of
// tests apart.
INSTANTIATE_TEST_SUITE_P(Replay, UnusableReplay, testing::ValuesIn(UNUSABLE_PATHS),
                         [](const testing::TestParamInfo<UnusablePath>& info) { return std::string(info.param.name); });

}
