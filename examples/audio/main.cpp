// Sound and music: effects played at a volume of their own, an engine that hums for ever as a
// voice whose pan follows the mouse, and two pieces of music that loop, paused and resumed,
// and changed with a cross-fade by C. Run it beside beep.wav, noise.wav, sweep.wav and
// music.wav.
// Copy this example freely, whole or in part, without any condition (CC0 1.0).
#include <Tamo/AudioMgr.h>
#include <Tamo/GraphicMgr.h>
#include <Tamo/InputMgr.h>
#include <Tamo/MusicMgr.h>
#include <Tamo/Polygon.h>
#include <Tamo/SoundMgr.h>
#include <Tamo/System.h>
#include <Tamo/Task.h>
#include <Tamo/TaskMgr.h>

#include <exception>

namespace {

enum { BEEP = 1, NOISE, ENGINE, THEME, SWEEP };

// The mouse across the window, from -1 at its left edge to 1 at its right.
float panOfMouse(Tamo::InputMgr* input)
{
    const float pan = static_cast<float>(input->getMouseX()) / 320.0f - 1.0f;
    return pan < -1.0f ? -1.0f : (pan > 1.0f ? 1.0f : pan);
}

class Jukebox : public Tamo::Task {
public:
    Jukebox() : Task(0, 0), volume_(0.5f), piece_(THEME), engine_(Tamo::Voice::NONE) {}

    void update() override
    {
        Tamo::InputMgr* input = Tamo::System::getInstance()->getInputMgr();
        Tamo::AudioMgr* audio = Tamo::System::getInstance()->getAudioMgr();
        // Volumes run from 0 to 1, and are scaled by the master volume of the F2 screen.
        if (input->isTriggered(Tamo::K_Z)) {
            audio->getSoundMgr()->playSound(BEEP, 1.0f);
        }
        if (input->isTriggered(Tamo::K_X)) {
            audio->getSoundMgr()->playSound(NOISE, 0.4f);
        }
        followWithEngine(audio->getSoundMgr(), panOfMouse(input));
        Tamo::MusicMgr* music = audio->getMusicMgr();
        if (input->isTriggered(Tamo::K_M)) {
            music->isMusicPlaying() ? music->pauseMusic() : music->resumeMusic();
        }
        // Out over half a second, then the other piece in over the next half.
        if (input->isTriggered(Tamo::K_C)) {
            piece_ = piece_ == THEME ? SWEEP : THEME;
            music->changeMusic(piece_, 500, 500);
        }
        const float step =
            (input->isPressed(Tamo::K_UP) ? 0.01f : 0.0f) - (input->isPressed(Tamo::K_DOWN) ? 0.01f : 0.0f);
        volume_ = volume_ + step < 0.0f ? 0.0f : (volume_ + step > 1.0f ? 1.0f : volume_ + step);
        music->setMusicVolume(volume_);
    }

    void render() override
    {
        Tamo::GraphicMgr* graphics = Tamo::System::getInstance()->getGraphicMgr();
        const bool isPlaying = Tamo::System::getInstance()->getAudioMgr()->getMusicMgr()->isMusicPlaying();
        graphics->drawString(8, 8, "Z beeps, X hisses, M pauses the music,", Tamo::Color(0xFFFFFFFF));
        graphics->drawString(8, 24, "UP and DOWN set the music's volume.", Tamo::Color(0xFFFFFFFF));
        graphics->drawString(8, 56, isPlaying ? "music: playing" : "music: paused", Tamo::Color(0xFF80FF80));
        Tamo::Polygon bar;
        // The bar is 300 pixels wide at full volume and 150 at the starting 0.5.
        bar.setRectangle(8, 80, static_cast<int>(300 * volume_), 16);
        bar.setColor(Tamo::Color(0xFF4090FF));
        // The strings above leave the font's texture set, and the bar needs plain colour.
        graphics->unsetTexture();
        graphics->drawPolygon(bar);
    }

private:
    // The engine starts with the first frame and hums for ever (-1 loops), quietly, where the
    // mouse is.
    void followWithEngine(Tamo::SoundMgr* sounds, float pan)
    {
        if (engine_ == Tamo::Voice::NONE) {
            engine_ = sounds->playVoice(ENGINE, 0.2f, pan, -1);
        }
        sounds->setVoicePan(engine_, pan);
    }

    float volume_;
    int piece_;
    Tamo::Voice engine_;
};

}

int main()
{
    int status = 0;
    try {
        Tamo::System* system = Tamo::System::getInstance();
        system->initialize(false, 640, 480, "Tamo example: audio");
        Tamo::AudioMgr* audio = system->getAudioMgr();
        audio->getSoundMgr()->loadSound(BEEP, "beep.wav");
        audio->getSoundMgr()->loadSound(NOISE, "noise.wav");
        audio->getSoundMgr()->loadSound(ENGINE, "sweep.wav");
        audio->getMusicMgr()->loadMusic(THEME, "music.wav", true);
        audio->getMusicMgr()->loadMusic(SWEEP, "sweep.wav", true);
        audio->getMusicMgr()->playMusic(THEME);
        system->getTaskMgr()->insert(0, new Jukebox(), nullptr);
        system->run();
    } catch (const std::exception& error) {
        Tamo::showError(error);
        status = 1;
    }
    Tamo::System::getInstance()->deleteInstance();
    return status;
}
