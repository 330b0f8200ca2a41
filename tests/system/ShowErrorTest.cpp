// showError as the player meets it: the message on standard error, then a box captioned
// "TAMOLIB" on the display, closed with Enter, unless nobody watches the run.
#include "rig/Environment.h"
#include "rig/Files.h"
#include "rig/StderrCapture.h"

#include <Tamo/System.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>

namespace {

// "SDL の初期化に失敗しました。" as the library throws it, in CP932, and in UTF-8.
const char CP932_MESSAGE[] =
    "SDL \x82\xcc\x8f\x89\x8a\xfa\x89\xbb\x82\xc9\x8e\xb8\x94\x73\x82\xb5\x82\xdc\x82\xb5\x82\xbd\x81\x42";
const char UTF8_MESSAGE[] = "SDL の初期化に失敗しました。";

// Presses Enter on the first box captioned "TAMOLIB" that appears, from a thread, while
// showError runs. The box's title is set only as UTF-8 text, which xdotool's search does not
// see, so the script finds it in the window tree, gives up after ten seconds or once told to
// stop, and then presses Enter with the pointer on the box (keys go to the window under the
// pointer).
class BoxCloser {
public:
    BoxCloser()
        : stopFile_(directory_.path("stop")), thread_([this] {
              const std::string script = "for i in $(seq 100); do"
                                         "  [ -e '"
                  + stopFile_
                  + "' ] && exit 1;"
                    "  w=$(xwininfo -root -tree | awk '/\"TAMOLIB\"/ { print $1; exit }');"
                    "  [ -n \"$w\" ] && break; sleep 0.1;"
                    " done;"
                    " [ -n \"$w\" ] && xdotool mousemove --window \"$w\" 5 5 sleep 0.1"
                    " keydown Return sleep 0.15 keyup Return";
              status_ = std::system(script.c_str());
          })
    {
    }
    ~BoxCloser() { stop(); }
    BoxCloser(const BoxCloser&) = delete;
    BoxCloser& operator=(const BoxCloser&) = delete;

    // Whether a box was found and got the key; call once showError has returned.
    bool hasClosedABox()
    {
        stop();
        return status_ == 0;
    }

private:
    void stop()
    {
        if (thread_.joinable()) {
            rig::writeFile(stopFile_, "");
            thread_.join();
        }
    }

    rig::TemporaryDirectory directory_;
    std::string stopFile_;
    int status_ = -1;
    std::thread thread_;
};

TEST(ShowError, WritesTheMessageToStandardErrorThenShowsABoxCaptionedTamolibThatEnterCloses)
{
    ASSERT_NE(std::getenv("DISPLAY"), nullptr);
    BoxCloser closer;
    rig::StderrCapture stderrText;
    Tamo::showError(std::runtime_error(CP932_MESSAGE));
    EXPECT_EQ(stderrText.text(), std::string("TAMOLIB: ") + UTF8_MESSAGE + "\n");
    EXPECT_TRUE(closer.hasClosedABox()) << "a window captioned TAMOLIB was found and got the key";
}

// A box on a display that nobody sees, or in a run that nobody watches, would wait for ever.
TEST(ShowError, ARunThatNobodyWatchesGetsTheMessageOnStandardErrorAndNoBox)
{
    ASSERT_NE(std::getenv("DISPLAY"), nullptr);
    const std::pair<const char*, const char*> unattendedRuns[] = {
        {"TAMO_HEADLESS", "1"},
        {"TAMO_REPLAY", "bug.rec"},
        {"TAMO_UNPACED", "1"},
    };
    for (const auto& [variable, value] : unattendedRuns) {
        SCOPED_TRACE(variable);
        const rig::ScopedVariable unattended(variable, value);
        BoxCloser closer;
        rig::StderrCapture stderrText;
        Tamo::showError(std::runtime_error(CP932_MESSAGE));
        EXPECT_EQ(stderrText.text(), std::string("TAMOLIB: ") + UTF8_MESSAGE + "\n");
        EXPECT_FALSE(closer.hasClosedABox()) << "a box was shown";
    }
}

TEST(ShowError, WithoutADisplayWritesTheMessageToStandardError)
{
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    rig::StderrCapture stderrText;
    Tamo::showError(std::runtime_error(CP932_MESSAGE));
    EXPECT_EQ(stderrText.text(), std::string("TAMOLIB: ") + UTF8_MESSAGE + "\n");
}

// The English explanation and the platform's own error follow under the Japanese line.
TEST(ShowError, AnEnvironmentErrorAddsTheExplanationAndThePlatformsErrorOnASecondLine)
{
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    const std::pair<const char*, std::string> cases[] = {
        {"Unknown audio driver", "SDL cannot be initialized: Unknown audio driver"},
        {"", "SDL cannot be initialized"},
    };
    for (const auto& [platformError, secondLine] : cases) {
        SCOPED_TRACE(platformError);
        rig::StderrCapture stderrText;
        Tamo::showError(Tamo::EnvironmentError(CP932_MESSAGE, "SDL cannot be initialized", platformError));
        EXPECT_EQ(stderrText.text(), std::string("TAMOLIB: ") + UTF8_MESSAGE + "\n" + secondLine + "\n");
    }
}

TEST(ShowError, ABytePairThatIsNotCp932BecomesAQuestionMark)
{
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    rig::StderrCapture stderrText;
    Tamo::showError(std::runtime_error("a\x85\x40z"));
    EXPECT_EQ(stderrText.text(), "TAMOLIB: a?@z\n");
}

}
