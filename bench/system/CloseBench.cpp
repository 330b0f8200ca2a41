// From ESC to the window gone, as the X server has them: the game of close_game is started,
// ROUNDS times; once its window has been up for a while ESC is pressed through XTest, and this
// client, listening on the game's window, notes when the server delivers the press and when it
// reports the window unmapped (or destroyed), and when the process has ended. Both events come
// down the same connection, so its delay falls out of the difference.
// Usage: close_bench LABEL GAME [ARGUMENT...], on an X server, with SDL_AUDIODRIVER naming the
// driver; the game is Tamo's or a peer's whose window has the same caption.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int ROUNDS = 11;
constexpr char CAPTION[] = "tamo close";
// The game runs this long before ESC, past its start-up and first frames.
constexpr int RUNNING_MS = 500;
// A window or an end that has not come after this long will not come.
constexpr int BOUND_MS = 20000;

double milliseconds()
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The caption of any text type: Allegro's is UTF8_STRING, which XFetchName does not return.
bool isCaptioned(Display* display, Window window)
{
    XTextProperty name{};
    if (XGetWMName(display, window, &name) == 0 || name.value == nullptr) {
        return false;
    }
    const bool isGame = name.format == 8 && std::string(reinterpret_cast<char*>(name.value), name.nitems) == CAPTION;
    XFree(name.value);
    return isGame;
}

// The next event within the bound, or none.
std::optional<XEvent> nextEvent(Display* display, double deadline)
{
    while (XPending(display) == 0) {
        const int left = static_cast<int>(deadline - milliseconds());
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        if (left <= 0 || poll(&connection, 1, left) < 0) {
            return std::nullopt;
        }
    }
    XEvent event;
    XNextEvent(display, &event);
    return event;
}

// The game's top-level window once it is mapped; the root's children are watched from before
// the game starts, so that its map is never missed.
std::optional<Window> waitForGameWindow(Display* display, double deadline)
{
    while (const std::optional<XEvent> event = nextEvent(display, deadline)) {
        if (event->type == MapNotify && isCaptioned(display, event->xmap.window)) {
            return event->xmap.window;
        }
    }
    return std::nullopt;
}

struct Close {
    double toUnmapMs;
    double toExitMs;
};

void pressEscapeInto(Display* display, Window window)
{
    XSelectInput(display, window, KeyPressMask | StructureNotifyMask);
    XWarpPointer(display, None, window, 0, 0, 0, 0, 10, 10);
    XSync(display, False);
    const KeyCode escape = XKeysymToKeycode(display, XK_Escape);
    XTestFakeKeyEvent(display, escape, True, CurrentTime);
    XTestFakeKeyEvent(display, escape, False, 60);
    XFlush(display);
}

std::optional<double> waitForUnmapAfterPress(Display* display, Window window, double deadline)
{
    std::optional<double> pressedAt;
    while (const std::optional<XEvent> event = nextEvent(display, deadline)) {
        const double at = milliseconds();
        if (event->type == KeyPress && event->xkey.window == window && !pressedAt) {
            pressedAt = at;
        }
        const bool isGone = (event->type == UnmapNotify && event->xunmap.window == window)
            || (event->type == DestroyNotify && event->xdestroywindow.window == window);
        if (isGone && pressedAt) {
            return at - *pressedAt;
        }
    }
    return std::nullopt;
}

std::optional<double> waitForExit(pid_t child, double deadline)
{
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (milliseconds() > deadline) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return std::nullopt;
        }
        usleep(200);
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return std::nullopt;
    }
    return milliseconds();
}

std::optional<Close> timeOneClose(Display* display, char** game)
{
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
    const pid_t child = fork();
    if (child == 0) {
        execv(game[0], game);
        _exit(127);
    }
    const double deadline = milliseconds() + BOUND_MS;
    std::optional<Window> window = waitForGameWindow(display, deadline);
    XSelectInput(display, DefaultRootWindow(display), NoEventMask);
    std::optional<double> toUnmap;
    double pressedAt = 0;
    if (window) {
        usleep(RUNNING_MS * 1000);
        pressEscapeInto(display, *window);
        pressedAt = milliseconds();
        toUnmap = waitForUnmapAfterPress(display, *window, deadline);
    }
    const std::optional<double> exitedAt = waitForExit(child, deadline);
    if (!toUnmap || !exitedAt) {
        return std::nullopt;
    }
    return Close{*toUnmap, *exitedAt - pressedAt};
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: close_bench LABEL GAME [ARGUMENT...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    int event = 0;
    int error = 0;
    int major = 0;
    int minor = 0;
    if (display == nullptr || XTestQueryExtension(display, &event, &error, &major, &minor) == 0) {
        std::fprintf(stderr, "close_bench: needs an X server with XTest\n");
        return 1;
    }
    std::vector<double> toUnmap;
    std::vector<double> toExit;
    for (int round = 0; round < ROUNDS; ++round) {
        const std::optional<Close> close = timeOneClose(display, argv + 2);
        if (!close) {
            std::fprintf(stderr, "close_bench: round %d did not close within %d ms\n", round, BOUND_MS);
            return 1;
        }
        toUnmap.push_back(close->toUnmapMs);
        toExit.push_back(close->toExitMs);
    }
    const auto [fastest, slowest] = std::minmax_element(toUnmap.begin(), toUnmap.end());
    std::printf("%-28s ESC to window gone: median %7.1f ms (%.1f to %.1f), to process end %7.1f ms; target 50 ms\n",
                argv[1], median(toUnmap), *fastest, *slowest, median(toExit));
    XCloseDisplay(display);
    return 0;
}
