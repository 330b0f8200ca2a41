#include "PeerProcess.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

namespace bench {

namespace {

constexpr const char PEER_OPTION[] = "--peer";
// A peer that has not ended after this long is stuck, not slow.
constexpr auto PEER_BOUND = std::chrono::seconds(300);

int millisecondsLeft(std::chrono::steady_clock::time_point deadline)
{
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// Reads until the other end closes, or the deadline passes; false then.
bool readAll(int descriptor, std::chrono::steady_clock::time_point deadline, std::string& text)
{
    char buffer[4096];
    for (;;) {
        pollfd waiting{descriptor, POLLIN, 0};
        const int left = millisecondsLeft(deadline);
        if (left == 0 || poll(&waiting, 1, left) <= 0) {
            return false;
        }
        const ssize_t got = read(descriptor, buffer, sizeof buffer);
        if (got <= 0) {
            return got == 0;
        }
        text.append(buffer, static_cast<std::size_t>(got));
    }
}

// Starts `argv` with its standard output, or the descriptor it is told of, on the pipe's end
// `output`; the child's id, or -1.
pid_t start(const std::vector<const char*>& argv, int channel[2], bool isOnStandardOutput)
{
    const pid_t child = fork();
    if (child == 0) {  // only exec is safe here, in a copy of a process with the GL's threads
        close(channel[0]);
        if (isOnStandardOutput) {
            dup2(channel[1], STDOUT_FILENO);
        }
        execv(argv[0], const_cast<char* const*>(argv.data()));
        _exit(127);
    }
    close(channel[1]);
    return child;
}

// The child's output, once it ended with status 0 within the bound; it is killed after it.
std::optional<std::string> collect(pid_t child, int descriptor)
{
    std::string text;
    const bool isRead = child > 0 && readAll(descriptor, std::chrono::steady_clock::now() + PEER_BOUND, text);
    close(descriptor);
    if (child <= 0) {
        return std::nullopt;
    }
    if (!isRead) {
        kill(child, SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!isRead || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return std::nullopt;
    }
    return text;
}

}

bool isPeerRun(int argc, char** argv, std::string& peer, int& descriptor)
{
    if (argc != 4 || std::string(argv[1]) != PEER_OPTION) {
        return false;
    }
    peer = argv[2];
    descriptor = std::atoi(argv[3]);
    return true;
}

bool measureInPeer(const char* peer, void* figures, std::size_t size)
{
    int channel[2];
    if (pipe(channel) != 0) {
        return false;
    }
    const std::string descriptor = std::to_string(channel[1]);
    const pid_t child = start({"/proc/self/exe", PEER_OPTION, peer, descriptor.c_str(), nullptr}, channel, false);
    const std::optional<std::string> sent = collect(child, channel[0]);
    if (!sent || sent->size() != size) {
        return false;
    }
    sent->copy(static_cast<char*>(figures), size);
    return true;
}

int sendFigures(int descriptor, const void* figures, std::size_t size)
{
    return write(descriptor, figures, size) == static_cast<ssize_t>(size) ? 0 : 1;
}

std::optional<std::string> outputOf(const std::vector<std::string>& command)
{
    int channel[2];
    if (command.empty() || pipe(channel) != 0) {
        return std::nullopt;
    }
    std::vector<const char*> argv;
    for (const std::string& argument : command) {
        argv.push_back(argument.c_str());
    }
    argv.push_back(nullptr);
    return collect(start(argv, channel, true), channel[0]);
}

}
