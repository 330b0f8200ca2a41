#ifndef TAMO_IMPL_BASE_ERRORLOG_H
#define TAMO_IMPL_BASE_ERRORLOG_H

// The log file that takes the library's lines on Windows where standard error leads nowhere
// (ErrorOutput.h). Included by Windows' files alone.
#include <cstddef>
#include <cstdint>
#include <string>

namespace Tamo {

// "tamo.log" in a directory, written a line at a time so that a game that crashes loses none
// of what it said before. Two bounds keep it from filling the disk: a log that has grown past
// `fileSize` when a run writes its first line becomes "tamo-old.log", in place of the one
// before, and the run starts "tamo.log" anew; and one run adds at most `runSize` bytes, the
// line that would pass them replaced by one that says so, for a game that fails a check on
// every frame. Lines end in CR LF, as Windows' editors read them.
class ErrorLog {
public:
    struct Limits {
        std::uint64_t fileSize;
        std::size_t runSize;
    };

    ErrorLog(const std::wstring& directory, Limits limits);

    // False when the log cannot be written (a folder the player may not write to): the line
    // is not in it, and must go elsewhere. A line left out for the run's bound was said.
    bool append(const std::string& line);

private:
    void startRun();
    bool write(const std::string& text);

    std::wstring path_;
    std::wstring oldPath_;
    Limits limits_;
    bool isStarted_ = false;
    bool isFull_ = false;
    std::size_t written_ = 0;
};

}

#endif
