#ifndef TAMO_IMPL_REPLAY_RUNOPTIONS_H
#define TAMO_IMPL_REPLAY_RUNOPTIONS_H

#include <cstdint>
#include <string>
#include <vector>

namespace Tamo {

// How a run is recorded, replayed, paced and watched, as tamo-run and test scripts ask for
// it through the environment. Every field left at its default is the ordinary run.
//
//     TAMO_RECORD=FILE  TAMO_REPLAY=FILE  TAMO_UNPACED=1  TAMO_QUIT_AFTER=N
//     TAMO_SCREENSHOTS=DIR:N,N,...
struct RunOptions {
    // Reads the variables; a value that cannot be used is reported in one line and left out.
    static RunOptions fromEnvironment();

    std::string recordFile;
    std::string replayFile;
    bool isUnpaced = false;
    std::string screenshotDirectory;
    // Ascending and without repeats.
    std::vector<std::uint32_t> screenshotFrames;
    bool hasFrameLimit = false;
    std::uint32_t frameLimit = 0;
};

}

#endif
