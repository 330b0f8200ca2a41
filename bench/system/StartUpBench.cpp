// Start-up against the peers: the Tamo game and the peers' programs of StartUpMark.h (SFML,
// Allegro 5, LÖVE 11, whichever were found) are started in turns, ROUNDS times each, and the
// medians of their phases, of the whole process's wall and CPU time and of its peak memory are
// printed with Tamo's ratios to each and the targets.
// Usage: startup_bench NAME PROGRAM [ARGUMENT...] [-- NAME PROGRAM [ARGUMENT...]]..., Tamo's game
// first, in a directory it may write to, on an X server; each program is given the descriptor
// of the pipe for its marks as its last argument.
#include "PngFile.h"
#include "StartUpMark.h"
#include "common/Machine.h"

#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int ROUNDS = 10;
// A start that has not ended after this long is stuck, not slow.
constexpr int BOUND_MS = 30000;

// One successful start; all times are in milliseconds and share the same starting moment, so the
// phases are cumulative, not lengths of separate steps.
struct Run {
    double phaseMs[bench::STARTUP_MARKS];  // from the start of the process to each mark
    double wallMs;                         // from the start to its end
    double cpuMs;
    double peakMiB;
};

struct Program {
    std::string name;
    std::vector<std::string> command;
};

double msBetween(std::int64_t from, std::int64_t to) { return static_cast<double>(to - from) / 1e6; }

// Reads the marks until the pipe closes or the bound passes.
int readMarks(int descriptor, std::int64_t start, std::int64_t (&marks)[bench::STARTUP_MARKS])
{
    // Counts whole marks, while got counts bytes, since a read may return several marks or part of
    // one: 20 bytes give count 2, and the next read continues at byte 20.
    int count = 0;
    std::size_t got = 0;
    char* bytes = reinterpret_cast<char*>(marks);
    while (count < bench::STARTUP_MARKS) {
        // The bound runs from the start of the process, not from the last mark: after 12 s, poll
        // may wait 18000 ms more.
        const int left = BOUND_MS - static_cast<int>(msBetween(start, bench::monotonicNanoseconds()));
        pollfd waiting{descriptor, POLLIN, 0};
        if (left <= 0 || poll(&waiting, 1, left) <= 0) {
            break;
        }
        const ssize_t n = read(descriptor, bytes + got, sizeof marks - got);
        // Zero means every write end is closed, so the child ended or closed it early; the caller
        // sees too few marks.
        if (n <= 0) {
            break;
        }
        got += static_cast<std::size_t>(n);
        count = static_cast<int>(got / sizeof marks[0]);
    }
    return count;
}

// The child is waited for within the bound, and killed after it.
std::optional<rusage> waitFor(pid_t child, std::int64_t start, std::int64_t& end)
{
    int status = 0;
    rusage usage{};
    // WNOHANG makes wait4 return 0 while the child still runs, which leaves room to check the
    // bound between looks.
    while (wait4(child, &status, WNOHANG, &usage) == 0) {
        if (msBetween(start, bench::monotonicNanoseconds()) > BOUND_MS) {
            kill(child, SIGKILL);
            // This wait blocks, so the killed child is reaped and no zombie stays behind for the
            // next round.
            wait4(child, &status, 0, &usage);
            return std::nullopt;
        }
        // The sleep limits the polling's own load; the end is noticed about 0.2 ms late at worst,
        // plus scheduling delay.
        usleep(200);
    }
    end = bench::monotonicNanoseconds();
    // A death by signal fails here, and so does a non-zero exit, including the 127 of a failed
    // exec.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return std::nullopt;
    }
    return usage;
}

double cpuMsOf(const rusage& usage)
{
    const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

std::optional<Run> start(const Program& program)
{
    int channel[2];
    if (pipe(channel) != 0) {
        return std::nullopt;
    }
    const std::string descriptor = std::to_string(channel[1]);
    std::vector<const char*> argv;
    for (const std::string& word : program.command) {
        argv.push_back(word.c_str());
    }
    argv.insert(argv.end(), {descriptor.c_str(), nullptr});
    const std::int64_t begin = bench::monotonicNanoseconds();
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        execv(argv[0], const_cast<char* const*>(argv.data()));
        _exit(127);
    }
    close(channel[1]);
    std::int64_t marks[bench::STARTUP_MARKS] = {};
    const int count = child > 0 ? readMarks(channel[0], begin, marks) : 0;
    close(channel[0]);
    std::int64_t end = 0;
    const std::optional<rusage> usage = child > 0 ? waitFor(child, begin, end) : std::nullopt;
    if (!usage || count != bench::STARTUP_MARKS) {
        return std::nullopt;
    }
    Run run{};
    for (int i = 0; i < bench::STARTUP_MARKS; ++i) {
        run.phaseMs[i] = msBetween(begin, marks[i]);
    }
    run.wallMs = msBetween(begin, end);
    run.cpuMs = cpuMsOf(*usage);
    run.peakMiB = static_cast<double>(usage->ru_maxrss) / 1024.0;
    return run;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    // For an even count this is the upper of the two middle values, index 5 of 10. The list must
    // not be empty.
    return values[values.size() / 2];
}

// The median run, figure by figure.
Run medianOf(const std::vector<Run>& runs)
{
    // Each figure is sorted on its own, so the result can mix values from different rounds and
    // need not match a run that took place.
    const auto figure = [&](auto pick) {
        std::vector<double> values;
        for (const Run& run : runs) {
            values.push_back(pick(run));
        }
        return median(values);
    };
    Run result{};
    for (int i = 0; i < bench::STARTUP_MARKS; ++i) {
        result.phaseMs[i] = figure([i](const Run& r) { return r.phaseMs[i]; });
    }
    result.wallMs = figure([](const Run& r) { return r.wallMs; });
    result.cpuMs = figure([](const Run& r) { return r.cpuMs; });
    result.peakMiB = figure([](const Run& r) { return r.peakMiB; });
    return result;
}

bool writeImage()
{
    assets::RgbaImage image(bench::STARTUP_IMAGE_SIDE, bench::STARTUP_IMAGE_SIDE);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // With a side of 256 the coordinates reach 255 and just fit a byte; a larger side
            // would repeat the pattern.
            image.set(x, y, static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 128, 255);
        }
    }
    return assets::writePng(bench::STARTUP_IMAGE, image);
}

// The order must follow the order in which the programs write their marks, as index i labels
// phaseMs[i].
const char* const PHASES[bench::STARTUP_MARKS] = {"to main", "window open", "image loaded", "first frame shown",
                                                  "all closed"};

void printRow(const std::string& name, const Run& run)
{
    std::printf("  %-9s", name.c_str());
    for (double ms : run.phaseMs) {
        std::printf(" %12.1f", ms);
    }
    std::printf(" %12.1f %9.1f %9.1f\n", run.wallMs, run.cpuMs, run.peakMiB);
}

const char* verdict(bool isMet) { return isMet ? "met" : "NOT met"; }

// The programs of the arguments, or none if a group lacks its name or its program.
std::vector<Program> programsOf(int argc, char** argv)
{
    std::vector<Program> programs(1);
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0) {
            programs.emplace_back();
        } else if (programs.back().name.empty()) {
            programs.back().name = argv[i];
        } else {
            programs.back().command.emplace_back(argv[i]);
        }
    }
    const bool isComplete =
        std::all_of(programs.begin(), programs.end(), [](const Program& p) { return !p.command.empty(); });
    return isComplete ? programs : std::vector<Program>();
}

void printPeer(const std::string& name, const Run& tamo, const Run& peer)
{
    const double firstFrame = tamo.phaseMs[3] / peer.phaseMs[3];
    const double whole = tamo.wallMs / peer.wallMs;
    std::printf("  Tamo / %s: first frame %.2fx, process wall %.2fx, CPU %.2fx, peak memory %.2fx\n", name.c_str(),
                firstFrame, whole, tamo.cpuMs / peer.cpuMs, tamo.peakMiB / peer.peakMiB);
    if (name == "SFML") {
        std::printf("Targets: first frame <= 1.0x SFML: %s; whole process <= 1.0x SFML: %s\n",
                    verdict(firstFrame <= 1.0), verdict(whole <= 1.0));
    }
}

}

int main(int argc, char** argv)
{
    const std::vector<Program> programs = programsOf(argc, argv);
    if (programs.empty() || !writeImage()) {
        std::fprintf(stderr,
                     "usage: startup_bench NAME PROGRAM [ARGUMENT...] [-- NAME PROGRAM [ARGUMENT...]]..., "
                     "in a directory it may write to\n");
        return 1;
    }
    bench::printMachine("Machine at the start");
    std::vector<std::vector<Run>> runs(programs.size());
    for (int round = 0; round < ROUNDS; ++round) {
        for (std::size_t i = 0; i < programs.size(); ++i) {
            if (const std::optional<Run> run = start(programs[i])) {
                runs[i].push_back(*run);
            } else {
                std::fprintf(stderr, "%s did not start and end cleanly within %d ms\n", programs[i].name.c_str(),
                             BOUND_MS);
                return 1;
            }
        }
    }
    bench::printMachine("Machine at the end");
    std::printf("Start-up: a 640x480 window, one %dx%d PNG, one frame, the end; median of %d runs taking "
                "turns, ms from the start of the process\n",
                bench::STARTUP_IMAGE_SIDE, bench::STARTUP_IMAGE_SIDE, ROUNDS);
    std::printf("  %-9s", "");
    for (const char* phase : PHASES) {
        std::printf(" %12s", phase);
    }
    std::printf(" %12s %9s %9s\n", "process end", "CPU ms", "peak MiB");
    std::vector<Run> medians;
    for (std::size_t i = 0; i < programs.size(); ++i) {
        medians.push_back(medianOf(runs[i]));
        printRow(programs[i].name, medians.back());
    }
    for (std::size_t i = 1; i < programs.size(); ++i) {
        printPeer(programs[i].name, medians[0], medians[i]);
    }
    return 0;
}
