#include "Impl/Replay/RunOptions.h"

#include "Impl/Base/RunReport.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace Tamo {

namespace {

std::string variable(const char* name)
{
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

// Decimal digits only, within a frame count's range: no sign, no blanks, no suffix.
bool parseFrame(const std::string& text, std::uint32_t& frame)
{
    if (text.empty() || text.size() > 10 || text.find_first_not_of("0123456789") != std::string::npos) {
        return false;
    }
    const unsigned long long value = std::strtoull(text.c_str(), nullptr, 10);
    if (value > static_cast<unsigned long long>(std::numeric_limits<std::int32_t>::max())) {
        return false;
    }
    frame = static_cast<std::uint32_t>(value);
    return true;
}

bool isWritableDirectory(const std::string& path)
{
    struct stat status;
    return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && access(path.c_str(), W_OK | X_OK) == 0;
}

bool parseFrameList(const std::string& text, std::vector<std::uint32_t>& frames)
{
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        std::uint32_t frame = 0;
        if (!parseFrame(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start), frame)) {
            return false;
        }
        frames.push_back(frame);
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
    std::sort(frames.begin(), frames.end());
    frames.erase(std::unique(frames.begin(), frames.end()), frames.end());
    return true;
}

// The directory may itself hold colons; the frames never do.
void readScreenshots(RunOptions& options)
{
    const std::string value = variable("TAMO_SCREENSHOTS");
    if (value.empty()) {
        return;
    }
    const std::size_t colon = value.rfind(':');
    if (colon == std::string::npos || colon == 0) {
        reportRunProblem("TAMO_SCREENSHOTS=\"" + value
                         + "\" is not DIRECTORY:FRAME,FRAME,...; no screenshots are taken");
        return;
    }
    const std::string directory = value.substr(0, colon);
    std::vector<std::uint32_t> frames;
    if (!parseFrameList(value.substr(colon + 1), frames)) {
        reportRunProblem("TAMO_SCREENSHOTS: \"" + value.substr(colon + 1)
                         + "\" is not a list of frame numbers; no screenshots are taken");
        return;
    }
    if (!isWritableDirectory(directory)) {
        reportRunProblem("TAMO_SCREENSHOTS: \"" + directory
                         + "\" is not a writable directory; no screenshots are taken");
        return;
    }
    options.screenshotDirectory = directory;
    options.screenshotFrames = std::move(frames);
}

void readUnpaced(RunOptions& options)
{
    const std::string value = variable("TAMO_UNPACED");
    if (value.empty() || value == "0") {
        return;
    }
    if (value != "1") {
        reportRunProblem("TAMO_UNPACED=\"" + value + "\" is neither 1 nor 0; the run is paced");
        return;
    }
    options.isUnpaced = true;
}

void readFrameLimit(RunOptions& options)
{
    const std::string value = variable("TAMO_QUIT_AFTER");
    if (value.empty()) {
        return;
    }
    if (!parseFrame(value, options.frameLimit)) {
        reportRunProblem("TAMO_QUIT_AFTER=\"" + value + "\" is not a number of frames; the run is not cut short");
        return;
    }
    options.hasFrameLimit = true;
}

// Recording over the replay being read would destroy it as it is replayed.
void readRecordAndReplay(RunOptions& options)
{
    options.replayFile = variable("TAMO_REPLAY");
    options.recordFile = variable("TAMO_RECORD");
    if (!options.recordFile.empty() && options.recordFile == options.replayFile) {
        reportRunProblem("TAMO_RECORD names the file of TAMO_REPLAY, \"" + options.replayFile
                         + "\"; the replay is not recorded");
        options.recordFile.clear();
    }
}

}

RunOptions RunOptions::fromEnvironment()
{
    RunOptions options;
    readRecordAndReplay(options);
    readUnpaced(options);
    readScreenshots(options);
    readFrameLimit(options);
    return options;
}

}
