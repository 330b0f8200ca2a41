// recording_figures FILE...
// Prints, for each input recording, its frames, its size and the bytes it spends per frame.
#include "Impl/Replay/InputRecording.h"

#include <cstdio>
#include <exception>
#include <fstream>

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        try {
            const Tamo::InputRecording recording = Tamo::InputRecording::read(argv[i]);
            std::ifstream file(argv[i], std::ios::binary | std::ios::ate);
            const auto size = static_cast<double>(file.tellg());
            // Magic, version, full screen, size, volume, assignments, caption length, caption.
            const double header = 8 + 2 + 1 + 8 + 4 + Tamo::InputRecording::ASSIGNMENT_COUNT + 2
                + static_cast<double>(recording.getHeader().caption.size());
            const auto frames = static_cast<double>(recording.getFrameCount());
            std::printf("%s: %.0f frames, %.0f bytes (header %.0f), %.2f bytes per frame\n", argv[i], frames, size,
                        header, frames > 0 ? (size - header) / frames : 0.0);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s\n", error.what());
            return 1;
        }
    }
    return 0;
}
