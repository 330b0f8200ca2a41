#ifndef TAMO_TESTS_RIG_REPORTS_H
#define TAMO_TESTS_RIG_REPORTS_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Checks of the library's precondition reports in a capture of standard error. A report is
// one line, "file:line: precondition failed: expression", where the file is named below
// Tamo/, as in "Impl/SoundMgrImpl.cpp".
namespace rig {

// The expression of each line of `captured`, which must all be reports from `file`; any
// other line comes as "unexpected line: ..." so that a comparison shows it.
std::vector<std::string> reportsIn(const std::string& captured, const std::string& file);

// How many lines of `captured` report `expression`, from whatever file.
int countReports(const std::string& captured, const std::string& expression);

// Whether some line of `captured` reports `expression`, from `file` unless that is empty.
testing::AssertionResult hasReport(const std::string& captured, const std::string& expression,
                                   const std::string& file = "");

// The start of the line that says a file did not load, up to its reason:
// "Tamo: cannot load KIND "FILE" from DIRECTORY: ", the directory being the current one.
std::string loadLineHead(const std::string& kind, const std::string& fileName);

// Whether `captured` is exactly one report, of `expression` from `file`.
testing::AssertionResult isOneReport(const std::string& captured, const std::string& file,
                                     const std::string& expression);

}

#endif
