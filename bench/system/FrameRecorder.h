#ifndef TAMO_BENCH_SYSTEM_FRAMERECORDER_H
#define TAMO_BENCH_SYSTEM_FRAMERECORDER_H

#include <vector>

namespace bench {

// Marks one point of every frame and prints the frame periods, the CPU time per frame and the
// resident memory.
// The first frames are left out: they carry the start-up of the GL driver.
class FrameRecorder {
public:
    explicit FrameRecorder(int frames);
    void mark();
    bool isDone() const { return static_cast<int>(wallTimes_.size()) >= WARM_UP_FRAMES_ + frames_ + 1; }
    void print(const char* name) const;

private:
    static constexpr int WARM_UP_FRAMES_ = 30;

    int frames_;
    std::vector<double> wallTimes_;
    std::vector<double> threadCpuTimes_;
    std::vector<double> processCpuTimes_;
};

}

#endif
