/*
 * Turns the TAMO_ environment variables into one RunOptions value and stops the start at the first
 * value that cannot be used. fromEnvironment calls the readers one after another; they fetch a
 * variable as a string, treat unset and empty alike, and pass a bad value to refuse, which throws
 * and so never returns to them. Numbers go through parseNumber with a limit chosen by the caller.
 * isRunUnattended stands apart: it reads the environment on its own, needs no RunOptions and does
 * not complain about odd values.
 */
#include "Impl/Replay/RunOptions.h"

#include "Impl/Base/Messages.h"
#include "Impl/Base/PathChecks.h"
#include "Impl/Base/PrintableText.h"

#include <Tamo/System.h>

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace Tamo {

namespace {

constexpr int DEPTH_BITS_MAX = 32;

std::string variable(const char* name)
{
    const char* value = std::getenv(name);
    // getenv gives null for an unset variable, and a std::string must not be built from null.
    return value == nullptr ? std::string() : std::string(value);
}

// A typo in a value fails the start at once: a run that silently ignored it could go on for
// ever in a CI job, or test something else than was asked.
[[noreturn]] void refuse(const char* name, const std::string& value, const std::string& why)
{
    throw EnvironmentError(Messages::RUN_VARIABLE_INVALID,
                           std::string(name) + "=\"" + printableText(value) + "\" cannot be used: " + why, "");
}

// Decimal digits only, within the range of `limit`: no sign, no blanks, no suffix.
bool parseNumber(const std::string& text, std::uint32_t limit, std::uint32_t& number)
{
    // Ten digits are enough for the largest std::uint32_t, 4294967295, and keep strtoull far from
    // overflowing. Leading zeros count towards the ten, so "00000000005" is refused.
    if (text.empty() || text.size() > 10 || text.find_first_not_of("0123456789") != std::string::npos) {
        return false;
    }
    const unsigned long long value = std::strtoull(text.c_str(), nullptr, 10);
    // Compared while still 64 bits wide: "4294967296" would become 0 if it were narrowed first.
    if (value > limit) {
        return false;
    }
    number = static_cast<std::uint32_t>(value);
    return true;
}

bool parseFrame(const std::string& text, std::uint32_t& frame)
{
    // A frame number must also fit a signed 32-bit integer, so 2147483648 is refused.
    return parseNumber(text, static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max()), frame);
}

bool parseFrameList(const std::string& text, std::vector<std::uint32_t>& frames)
{
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        std::uint32_t frame = 0;
        // Empty pieces fail in parseNumber, so "10,,20" and "10," are both refused. On failure the
        // frames already read stay in the list, so the caller must not go on to use it.
        if (!parseFrame(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start), frame)) {
            return false;
        }
        frames.push_back(frame);
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
    // unique drops only neighbouring repeats, hence the sort first: "30,10,30" becomes 10, 30.
    std::sort(frames.begin(), frames.end());
    frames.erase(std::unique(frames.begin(), frames.end()), frames.end());
    return true;
}

// 0 or 1; unset or empty is 0.
bool readSwitch(const char* name)
{
    const std::string value = variable(name);
    if (value.empty() || value == "0") {
        return false;
    }
    if (value != "1") {
        refuse(name, value, "it is neither 1 nor 0");
    }
    return true;
}

// The directory may itself hold colons; the frames never do.
void readScreenshots(RunOptions& options)
{
    const char* const name = "TAMO_SCREENSHOTS";
    const std::string value = variable(name);
    if (value.empty()) {
        return;
    }
    // Splitting at the last colon keeps earlier ones in the directory: "a:b:5,10" gives "a:b" and
    // frames 5 and 10.
    const std::size_t colon = value.rfind(':');
    if (colon == std::string::npos || colon == 0) {
        refuse(name, value, "it is not DIRECTORY:FRAME,FRAME,...");
    }
    const std::string directory = value.substr(0, colon);
    if (!parseFrameList(value.substr(colon + 1), options.screenshotFrames)) {
        refuse(name, value, "\"" + printableText(value.substr(colon + 1)) + "\" is not a list of frame numbers");
    }
    if (!isWritableDirectory(directory)) {
        refuse(name, value, "\"" + printableText(directory) + "\" is not a writable directory");
    }
    options.screenshotDirectory = directory;
}

void readFrameLimit(RunOptions& options)
{
    const char* const name = "TAMO_QUIT_AFTER";
    const std::string value = variable(name);
    if (value.empty()) {
        return;
    }
    // parseFrame accepts 0, so zero needs its own test here.
    if (!parseFrame(value, options.frameLimit) || options.frameLimit == 0) {
        refuse(name, value, "it is not a positive number of frames");
    }
    options.hasFrameLimit = true;
}

void readDepthBits(RunOptions& options)
{
    const char* const name = "TAMO_GL_DEPTH_SIZE";
    const std::string value = variable(name);
    std::uint32_t bits = 0;
    if (!value.empty() && !parseNumber(value, DEPTH_BITS_MAX, bits)) {
        refuse(name, value, "it is not a number of bits from 0 to 32");
    }
    // An empty variable skips the parsing and leaves bits at 0, the field's default.
    options.depthBits = static_cast<int>(bits);
}

// The list's directory must take the file; the file itself is made at the first font.
void checkFontFiles()
{
    const char* const name = "TAMO_FONT_FILES";
    const std::string value = variable(name);
    if (value.empty()) {
        return;
    }
    const std::size_t slash = value.rfind('/');
    // "/list" lies in "/", whose name is the slash itself.
    const std::string directory = slash == std::string::npos ? "." : value.substr(0, slash == 0 ? 1 : slash);
    if (!isWritableDirectory(directory)) {
        refuse(name, value, "\"" + printableText(directory) + "\" is not a writable directory");
    }
}

void readRecordAndReplay(RunOptions& options)
{
    options.replayFile = variable("TAMO_REPLAY");
    options.recordFile = variable("TAMO_RECORD");
    // Equal names settle the matter at once; isSameFile is asked only when the two names differ.
    if (!options.recordFile.empty() && !options.replayFile.empty()
        && (options.recordFile == options.replayFile || isSameFile(options.recordFile, options.replayFile))) {
        refuse("TAMO_RECORD", options.recordFile,
               "it is the file of TAMO_REPLAY, \"" + printableText(options.replayFile)
                   + "\", which recording would destroy");
    }
}

}

bool isRunUnattended()
{
    // The switches count only when exactly "1", while any non-empty TAMO_REPLAY counts.
    return variable("TAMO_HEADLESS") == "1" || !variable("TAMO_REPLAY").empty() || variable("TAMO_UNPACED") == "1";
}

RunOptions RunOptions::fromEnvironment()
{
    RunOptions options;
    readRecordAndReplay(options);
    options.isUnpaced = readSwitch("TAMO_UNPACED");
    // Only checked: their readers look them up themselves.
    for (const char* name : {"TAMO_QUIET", "TAMO_HEADLESS", "TAMO_REQUIRE_AUDIO"}) {
        readSwitch(name);
    }
    readScreenshots(options);
    readFrameLimit(options);
    readDepthBits(options);
    checkFontFiles();
    return options;
}

}
