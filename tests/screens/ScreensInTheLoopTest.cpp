// The two screens inside the real frame loop: opened by F1 and F2 in a game frame, the
// tasks frozen while they are open and running again once they close, their changes kept
// in the settings after the game.
#include "ScreenPictures.h"
#include "rig/Keyboard.h"

#include "Impl/Base/ParseInt.h"
#include "Impl/Base/SettingsSections.h"
#include "Impl/SystemImpl.h"
#include "Settings/Settings.h"

#include <Tamo/Task.h>
#include <Tamo/TaskMgr.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace screens {
namespace {

const char* const CAPTION = "Tamo screens in the loop test";

// Notes the frame in which F1 or F2 went down, the last frame the tasks ran before a gap,
// and the first frame they ran after it.
class FrameProbe : public Tamo::Task {
public:
    FrameProbe() : Task(0, NOT_INSERT_) {}

    void update() override
    {
        Tamo::System* system = Tamo::System::getInstance();
        const int frame = system->getFrameCount();
        Tamo::InputMgr* input = system->getInputMgr();
        if (input->isTriggered(Tamo::K_F1) || input->isTriggered(Tamo::K_F2)) {
            openingFrame_ = frame;
        }
        if (lastFrame_ >= 0 && frame != lastFrame_ + 1 && resumedFrame_ < 0) {
            lastFrameBeforeGap_ = lastFrame_;
            resumedFrame_ = frame;
        }
        lastFrame_ = frame;
    }

    int openingFrame_ = -1;
    int lastFrameBeforeGap_ = -1;
    int resumedFrame_ = -1;

private:
    int lastFrame_ = -1;
};

class ScreensInTheLoop : public testing::Test {
protected:
    ScreensInTheLoop()
    {
        Tamo::settings.removeSection(Tamo::SettingsSections::INPUT);
        Tamo::settings.removeSection(Tamo::SettingsSections::AUDIO);
    }

    void start()
    {
        system_ = static_cast<Tamo::SystemImpl*>(Tamo::System::getInstance());
        system_->initialize(false, SCREEN_WIDTH, SCREEN_HEIGHT, CAPTION);
        input().setVirtualButton(Tamo::VC1_LEFT, "Move left", 0, 0, 0, 0);
        probe_ = new FrameProbe();
        system_->getTaskMgr()->insert(0, probe_, nullptr);
    }

    // The script ends with ESC, which ends the game. A game still running a few seconds
    // after the script is ended from outside, and the test fails instead of hanging.
    void play(const std::string& steps)
    {
        rig::KeyScript script(CAPTION, steps);
        std::atomic<bool> isRunOver{false};
        std::thread watchdog([&] {
            script.join();
            for (int i = 0; i < 500 && !isRunOver; ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            if (!isRunOver) {
                ADD_FAILURE() << "the game ran on after ESC";
                system_->quit();
            }
        });
        system_->run();
        isRunOver = true;
        watchdog.join();
        ASSERT_EQ(script.status(), 0);
        // ESC comes up after the loop has ended: take that in, or the next System would
        // start with ESC held.
        system_->pollEvents();
    }

    // Ends the game from outside while a screen is open, as closing the window would.
    void playThenQuit(const std::string& steps)
    {
        rig::KeyScript script(CAPTION, steps);
        std::thread quitter([&] {
            script.join();
            system_->quit();
        });
        system_->run();
        quitter.join();
        ASSERT_EQ(script.status(), 0);
        system_->pollEvents();
    }

    void expectTheScreenFrozeTheTasksFromTheNextFrameOn()
    {
        ASSERT_GE(probe_->openingFrame_, 0) << "the key never reached the game";
        EXPECT_EQ(probe_->lastFrameBeforeGap_, probe_->openingFrame_) << "the tasks ran after the opening frame";
        EXPECT_GT(probe_->resumedFrame_, probe_->openingFrame_ + 1) << "the tasks did not run again";
    }

    Tamo::InputMgrImpl& input() { return *static_cast<Tamo::InputMgrImpl*>(system_->getInputMgr()); }

    Tamo::SystemImpl* system_ = nullptr;
    FrameProbe* probe_ = nullptr;
};

TEST_F(ScreensInTheLoop, F2OpensTheVolumeScreenWhoseVolumeOutlivesTheGame)
{
    start();
    play(rig::holdKey("F2") + "sleep 0.2 " + rig::holdKey("Right", 0.3) + "sleep 0.2 " + rig::holdKey("Return")
         + "sleep 0.3 " + rig::holdKey("Escape"));

    expectTheScreenFrozeTheTasksFromTheNextFrameOn();
    const float volume = static_cast<Tamo::AudioMgrImpl*>(system_->getAudioMgr())->getMasterVolume();
    EXPECT_GT(volume, 0.8f);
    system_->deleteInstance();
    EXPECT_NEAR(Tamo::parseInt(Tamo::settings.getValue("Audio", "volume", "")), volume * 100, 1.0);
}

TEST_F(ScreensInTheLoop, F1OpensTheKeyScreenWhoseAssignmentIsBackAtTheNextStart)
{
    start();
    play(rig::holdKey("F1") + "sleep 0.2 " + rig::holdKey("Return") + "sleep 0.2 " + rig::holdKey("a") + "sleep 0.2 "
         + rig::holdKey("F1") + "sleep 0.3 " + rig::holdKey("Escape"));

    expectTheScreenFrozeTheTasksFromTheNextFrameOn();
    EXPECT_EQ(input().getAssign(Tamo::VC1_LEFT, 0), Tamo::K_A);
    system_->deleteInstance();
    EXPECT_EQ(Tamo::settings.getValue("Input", "VC1_LEFT_0", ""), "11");

    start();
    EXPECT_EQ(input().getAssign(Tamo::VC1_LEFT, 0), Tamo::K_A);
    system_->deleteInstance();
}

// Without a fresh start the second opening would stand on Apply, where ENTER closes.
TEST_F(ScreensInTheLoop, AKeyScreenOpenWhenTheGameEndedStartsAfreshInTheNextRun)
{
    start();
    playThenQuit(rig::holdKey("F1") + "sleep 0.2 " + rig::holdKey("Down") + "sleep 0.2 ");
    playThenQuit(rig::holdKey("F1") + "sleep 0.2 " + rig::holdKey("Return") + "sleep 0.2 " + rig::holdKey("a")
                 + "sleep 0.2 ");
    EXPECT_EQ(input().getAssign(Tamo::VC1_LEFT, 0), Tamo::K_A);
    system_->deleteInstance();
}

}
}
