#ifndef TAMO_SYSTEM_H
#define TAMO_SYSTEM_H

#include <Tamo/Export.h>

#include <exception>
#include <stdexcept>
#include <string>

namespace Tamo {

class AudioMgr;
class GraphicMgr;
class InputMgr;
class TaskMgr;

/// The library's one entry object: get it, initialize it, register tasks, run, delete it.
/// The manager accessors give null, with a precondition report, before initialize.
class TAMO_API System {
public:
    System() = default;
    virtual ~System() = default;
    /// Starts SDL, the window or full screen of width x height logical pixels, the mixer and
    /// the pads. The player's stored full-screen choice wins over `isFullScreen`. Throws
    /// EnvironmentError when SDL or the video mode fails (also when there is no display: SDL
    /// chose its offscreen or dummy video driver without SDL_VIDEODRIVER asking for it).
    /// Without a sound device the game plays on silently, on SDL's dummy audio driver, after
    /// one "Tamo:" line on standard error; TAMO_REQUIRE_AUDIO=1 throws instead. Throws before
    /// anything starts when one of these variables of the environment holds a value that
    /// cannot be used (unset or empty is the default; other names are left alone):
    ///
    /// | variable             | valid values                                   |
    /// |----------------------|------------------------------------------------|
    /// | `TAMO_RECORD`        | a file to record the run into, not the replay  |
    /// | `TAMO_REPLAY`        | a recording to replay                          |
    /// | `TAMO_UNPACED`       | 0 or 1                                         |
    /// | `TAMO_QUIT_AFTER`    | a number of frames, 1 to 2147483647            |
    /// | `TAMO_SCREENSHOTS`   | `DIR:N,N,...`, a writable directory and frames |
    /// | `TAMO_GL_DEPTH_SIZE` | bits of depth buffer, 0 to 32                  |
    /// | `TAMO_QUIET`         | 0 or 1                                         |
    /// | `TAMO_HEADLESS`      | 0 or 1 (1: showError keeps to standard error)  |
    /// | `TAMO_REQUIRE_AUDIO` | 0 or 1 (1: no sound device throws)             |
    /// | `TAMO_FONT_FILES`    | a file in a writable directory (fonts read)    |
    virtual void initialize(bool isFullScreen, int width, int height, const char* caption) = 0;
    /// Runs frames of 16 ms until quit, ESC or the window is closed. Tamo keeps the keys ESC
    /// (quit), F1 (key screen), F2 (volume screen) and F11 (full screen) in every game. The
    /// window leaves the screen as run returns, and comes back at the next run.
    virtual void run() = 0;
    /// Ends run after the current frame.
    virtual void quit() = 0;
    /// Frames completed since the System was made.
    virtual int getFrameCount() = 0;
    /// Waits `milliseconds` (nothing when 0 or less).
    virtual void wait(int milliseconds) = 0;
    /// Empties the window's event queue; false when a quit came (quit, ESC, the window closed).
    virtual bool pollEvents() = 0;
    virtual GraphicMgr* getGraphicMgr() = 0;
    virtual AudioMgr* getAudioMgr() = 0;
    virtual InputMgr* getInputMgr() = 0;
    virtual TaskMgr* getTaskMgr() = 0;

    System(const System&) = delete;
    System& operator=(const System&) = delete;

    /// Creates the System at the first call.
    static System* getInstance();
    /// Deletes the System and its managers and tasks, which saves the player's settings.
    void deleteInstance();

private:
    static System* pSystem_;
};

/// What System::initialize throws when SDL, the video mode or the mixer cannot be started.
/// what() is the Japanese message as CP932 bytes, which games may compare; the English
/// explanation and the error that SDL or SDL_mixer gave at the throw say more to a programmer.
class TAMO_API EnvironmentError : public std::runtime_error {
public:
    EnvironmentError(const char* message, const std::string& explanation, const std::string& platformError);
    ~EnvironmentError() override;

    /// For example "the video mode cannot be set".
    const std::string& getExplanation() const noexcept;
    /// SDL_GetError() or Mix_GetError() as it was at the throw; may be empty.
    const std::string& getPlatformError() const noexcept;

private:
    std::string explanation_;
    std::string platformError_;
};

/// Writes the message of an exception to standard error as "TAMOLIB: message", then shows it
/// in a modal box captioned "TAMOLIB" where someone can close it: not without a display, nor
/// in a run that nobody watches (`tamo-run --headless`, which sets TAMO_HEADLESS=1, a replay,
/// an unpaced run). For an EnvironmentError the English explanation and the platform's error
/// follow on a second line.
TAMO_API void showError(const std::exception& error);

}

#endif
