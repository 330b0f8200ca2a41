#ifndef TAMO_IMPL_REPLAY_RUNOPTIONS_H
#define TAMO_IMPL_REPLAY_RUNOPTIONS_H

#include <cstdint>
#include <string>
#include <vector>

namespace Tamo {

// How a run is recorded, replayed, paced and watched, as tamo-run and test scripts ask for
// it through the environment, and the window's depth buffer. Every field left at its default
// is the ordinary run; an unset or empty variable is left at its default.
//
//     TAMO_RECORD=FILE  TAMO_REPLAY=FILE  TAMO_UNPACED=0|1  TAMO_QUIT_AFTER=N (N > 0)
//     TAMO_SCREENSHOTS=DIR:N,N,...  TAMO_GL_DEPTH_SIZE=0...32  TAMO_QUIET=0|1
//     TAMO_HEADLESS=0|1 (tamo-run --headless: a display nobody sees)  TAMO_REQUIRE_AUDIO=0|1
//     TAMO_FONT_FILES=FILE (tamo-pack: the font files read, appended to FILE one a line by
//     noteFontFileRead, Impl/Base/LoadReport.h)
struct RunOptions {
    // Reads the variables. A value that cannot be used throws EnvironmentError naming the
    // variable and the value; TAMO_QUIET, TAMO_HEADLESS, TAMO_REQUIRE_AUDIO and
    // TAMO_FONT_FILES are only checked, as their readers look them up themselves.
    static RunOptions fromEnvironment();

    std::string recordFile;
    std::string replayFile;
    bool isUnpaced = false;
    std::string screenshotDirectory;
    // Ascending and without repeats.
    std::vector<std::uint32_t> screenshotFrames;
    bool hasFrameLimit = false;
    std::uint32_t frameLimit = 0;
    int depthBits = 0;
};

// Whether nobody is there to answer a box: the run is headless, a replay or unpaced. Read
// from the environment without a report, since it may be asked before any System or after
// its start failed.
bool isRunUnattended();

}

#endif
