/*
 * Splits captured standard error into lines, parses each as a report, and answers questions about
 * the result. The checks differ in strictness: reportsIn() and isOneReport() account for every
 * line, while countReports() and hasReport() pass over lines that do not match. Expressions are
 * compared as whole strings.
 */
#include "rig/Reports.h"

#include "rig/Files.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace rig {

namespace {

struct Report {
    std::string file;
    std::string expression;
};

// Whether `line` is a report, with a line number between the file and the marker.
bool parseReport(const std::string& line, Report& report)
{
    // In "Impl/SoundMgrImpl.cpp:42: precondition failed: x > 0" the marker is found at 24 and the
    // colon before the number at 21, which leaves "42" between them.
    const std::string marker = ": precondition failed: ";
    const std::size_t at = line.find(marker);
    // A marker at 0 has no file before it, and at - 1 below would wrap round to the largest index.
    if (at == std::string::npos || at == 0) {
        return false;
    }
    const std::size_t colon = line.rfind(':', at - 1);
    // An empty number has to be refused here, because all_of() is true for an empty range.
    if (colon == std::string::npos || colon + 1 == at) {
        return false;
    }
    const std::string number = line.substr(colon + 1, at - colon - 1);
    // This is filled in before the digits are checked, so callers read it only after a true
    // result.
    report = {line.substr(0, colon), line.substr(at + marker.size())};
    return std::all_of(number.begin(), number.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

// Every line of `captured`; a last line without its line end is marked, as reports always
// end with one.
std::vector<std::string> linesOf(const std::string& captured)
{
    std::vector<std::string> lines;
    std::istringstream stream(captured);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    // getline() drops the line end, so without the mark a cut-off report would equal a whole one.
    if (!captured.empty() && captured.back() != '\n') {
        lines.back() += " (no line end)";
    }
    return lines;
}

}

std::vector<std::string> reportsIn(const std::string& captured, const std::string& file)
{
    std::vector<std::string> expressions;
    for (const std::string& line : linesOf(captured)) {
        Report report;
        if (parseReport(line, report) && report.file == file) {
            expressions.push_back(report.expression);
        } else {
            // A well-formed report from another file lands here too.
            expressions.push_back("unexpected line: " + line);
        }
    }
    return expressions;
}

int countReports(const std::string& captured, const std::string& expression)
{
    int count = 0;
    for (const std::string& line : linesOf(captured)) {
        Report report;
        count += parseReport(line, report) && report.expression == expression ? 1 : 0;
    }
    return count;
}

testing::AssertionResult hasReport(const std::string& captured, const std::string& expression, const std::string& file)
{
    for (const std::string& line : linesOf(captured)) {
        Report report;
        if (parseReport(line, report) && report.expression == expression && (file.empty() || report.file == file)) {
            return testing::AssertionSuccess();
        }
    }
    return testing::AssertionFailure() << "no report of " << expression << (file.empty() ? "" : " from " + file)
                                       << ", got: \"" << captured << "\"";
}

testing::AssertionResult isOneReport(const std::string& captured, const std::string& file,
                                     const std::string& expression)
{
    // Comparing the whole list also rejects a repeated report or a stray line beside the right
    // one.
    if (reportsIn(captured, file) == std::vector<std::string>{expression}) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "expected one report of " << expression << " from " << file << ", got: \""
                                       << captured << "\"";
}

// The directory is asked for at the call, so call this while the current directory is still the
// one the load ran in.
std::string loadLineHead(const std::string& kind, const std::string& fileName)
{
    return "Tamo: cannot load " + kind + " \"" + fileName + "\" from " + currentDirectory() + ": ";
}

}
