// showError as the player meets it: a box captioned "TAMOLIB" on the display, closed with
// Enter; with no display, the message on standard error.
#include "rig/StderrCapture.h"

#include <Tamo/System.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <thread>
#include <utility>

namespace {

// "SDL の初期化に失敗しました。" as the library throws it, in CP932, and in UTF-8.
const char CP932_MESSAGE[] =
    "SDL \x82\xcc\x8f\x89\x8a\xfa\x89\xbb\x82\xc9\x8e\xb8\x94\x73\x82\xb5\x82\xdc\x82\xb5\x82\xbd\x81\x42";
const char UTF8_MESSAGE[] = "SDL の初期化に失敗しました。";

// The box's title is set only as UTF-8 text, which xdotool's search does not see, so the
// script finds it in the window tree, gives up after ten seconds, and then presses Enter
// with the pointer on the box (keys go to the window under the pointer).
const char PRESS_ENTER_ON_THE_BOX[] =
    "for i in $(seq 100); do"
    "  w=$(xwininfo -root -tree | awk '/\"TAMOLIB\"/ { print $1; exit }');"
    "  [ -n \"$w\" ] && break; sleep 0.1;"
    " done;"
    " [ -n \"$w\" ] && xdotool mousemove --window \"$w\" 5 5 sleep 0.1 keydown Return sleep 0.15 keyup Return";

TEST(ShowError, ShowsABoxCaptionedTamolibThatEnterCloses)
{
    ASSERT_NE(std::getenv("DISPLAY"), nullptr);
    int status = -1;
    std::thread enter([&status] { status = std::system(PRESS_ENTER_ON_THE_BOX); });
    rig::StderrCapture stderrText;
    Tamo::showError(std::runtime_error(CP932_MESSAGE));
    enter.join();
    EXPECT_EQ(stderrText.text(), "") << "the box was not shown";
    EXPECT_EQ(status, 0) << "a window captioned TAMOLIB was found and got the key";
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
