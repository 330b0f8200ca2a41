// A game that plays voices to keys, for recording and replaying: a looping engine from the
// first frame, a one-second shot on Space, the engine faded out on S, every sound paused and
// resumed on P; ESC ends it. Each frame where a voice starts or stops playing adds a line
//     frame N: engine E shot S
// (E and S 1 while the voice plays), printed on standard output when the game ends. The
// sound's file is the game's only argument.
#include <Tamo/AudioMgr.h>
#include <Tamo/InputMgr.h>
#include <Tamo/SoundMgr.h>
#include <Tamo/System.h>
#include <Tamo/Task.h>
#include <Tamo/TaskMgr.h>

#include <cstdio>
#include <stdexcept>
#include <string>

namespace {

constexpr int SOUND_ID = 1;
constexpr int FOR_EVER = -1;
constexpr int FADE_MILLISECONDS = 200;

class VoicePlayer : public Tamo::Task {
public:
    VoicePlayer(Tamo::System* system, std::string& log) : Task(0, 0), system_(system), log_(log) {}
    void update() override
    {
        Tamo::InputMgr* input = system_->getInputMgr();
        Tamo::SoundMgr* sounds = system_->getAudioMgr()->getSoundMgr();
        if (engine_ == Tamo::Voice::NONE) {
            engine_ = sounds->playVoice(SOUND_ID, 0.5f, 0.0f, FOR_EVER);
        }
        if (input->isTriggered(Tamo::K_SPACE)) {
            shot_ = sounds->playVoice(SOUND_ID, 1.0f, -0.5f, 0);
        }
        if (input->isTriggered(Tamo::K_S)) {
            sounds->stopVoice(engine_, FADE_MILLISECONDS);
        }
        if (input->isTriggered(Tamo::K_P)) {
            isPaused_ = !isPaused_;
            isPaused_ ? sounds->pauseAllSounds() : sounds->resumeAllSounds();
        }
        logChange(sounds->isVoicePlaying(engine_), sounds->isVoicePlaying(shot_));
    }
    void render() override {}

private:
    void logChange(bool isEnginePlaying, bool isShotPlaying)
    {
        const std::string state =
            std::string(" engine ") + (isEnginePlaying ? "1" : "0") + " shot " + (isShotPlaying ? "1" : "0");
        if (state != lastState_) {
            log_ += "frame " + std::to_string(system_->getFrameCount()) + ":" + state + "\n";
            lastState_ = state;
        }
    }

    Tamo::System* system_;
    std::string& log_;
    Tamo::Voice engine_ = Tamo::Voice::NONE;
    Tamo::Voice shot_ = Tamo::Voice::NONE;
    bool isPaused_ = false;
    std::string lastState_;
};

}

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s SOUND\n", argv[0]);
        return 2;
    }
    Tamo::System* system = Tamo::System::getInstance();
    int status = 0;
    try {
        system->initialize(false, 320, 240, "voice game");
        system->getAudioMgr()->getSoundMgr()->loadSound(SOUND_ID, argv[1]);
        std::string log;
        system->getTaskMgr()->insert(0, new VoicePlayer(system, log), nullptr);
        system->run();
        std::printf("%s", log.c_str());
    } catch (const std::runtime_error& error) {
        std::printf("refused: %s\n", error.what());
        status = 3;
    }
    system->deleteInstance();
    return status;
}
