/*
 * Checks that captured text is a single precondition report, leaving the line number open and
 * showing the text on a mismatch.
 */
#ifndef TAMO_TESTS_AUDIO_REPORTS_H
#define TAMO_TESTS_AUDIO_REPORTS_H

#include <gtest/gtest.h>
#include <string>

namespace audio {

// Whether `captured` is exactly one precondition report of `expression` from `file`, at
// whatever line.
inline ::testing::AssertionResult isOneReport(const std::string& captured, const std::string& file,
                                              const std::string& expression)
{
    const std::string head = file + ":";
    const std::string tail = ": precondition failed: " + expression + "\n";
    // The strict > leaves at least one character between head and tail for the line number and
    // keeps the two from overlapping; the first newline must be the last character, so a second
    // report fails.
    const bool isMatch = captured.size() > head.size() + tail.size() && captured.compare(0, head.size(), head) == 0 &&
                         captured.compare(captured.size() - tail.size(), tail.size(), tail) == 0 &&
                         captured.find('\n') == captured.size() - 1;
    if (isMatch) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "expected one report of " << expression << " from " << file
                                         << ", got: \"" << captured << "\"";
}

}

#endif
