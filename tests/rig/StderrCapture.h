#ifndef TAMO_TESTS_RIG_STDERRCAPTURE_H
#define TAMO_TESTS_RIG_STDERRCAPTURE_H

#include <string>

namespace rig {

// Collects what is written to standard error (file descriptor 2) while it lives, such as
// the library's precondition reports.
class StderrCapture {
public:
    StderrCapture();
    ~StderrCapture();
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    // Everything written so far.
    std::string text() const;

private:
    int savedFd_;
    int fileFd_;
};

}

#endif
