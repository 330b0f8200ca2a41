// Sound and music: effects played at a volume of their own, and one piece of music that
// loops, paused and resumed. Run it beside beep.wav, noise.wav and music.wav.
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

// main loads the files under these numbers and Jukebox plays them by the same ones; NOISE is 2,
// THEME 3.
enum { BEEP = 1, NOISE, THEME };

// Its one field is the music volume, changed in update and shown as a bar in render. Whether the
// music plays is asked of the music manager each time, so no flag here can disagree with it.
class Jukebox : public Tamo::Task {
public:
    Jukebox() : Task(0, 0), volume_(0.5f) {}

    void update() override
    {
        Tamo::InputMgr* input = Tamo::System::getInstance()->getInputMgr();
        Tamo::AudioMgr* audio = Tamo::System::getInstance()->getAudioMgr();
        // Volumes run from 0 to 1, and are scaled by the master volume of the F2 screen.
        if (input->isTriggered(Tamo::K_Z)) {
            // Triggered, not pressed, so holding the key gives one beep, not one in each frame.
            audio->getSoundMgr()->playSound(BEEP, 1.0f);
        }
        if (input->isTriggered(Tamo::K_X)) {
            audio->getSoundMgr()->playSound(NOISE, 0.4f);
        }
        Tamo::MusicMgr* music = audio->getMusicMgr();
        if (input->isTriggered(Tamo::K_M)) {
            music->isMusicPlaying() ? music->pauseMusic() : music->resumeMusic();
        }
        // Holding both keys cancels out to 0; from 0.5, UP alone reaches full volume in about 50
        // updates.
        const float step =
            (input->isPressed(Tamo::K_UP) ? 0.01f : 0.0f) - (input->isPressed(Tamo::K_DOWN) ? 0.01f : 0.0f);
        // Clamped before it is stored: at 1.0 a further UP makes 1.01, which is kept as 1.0.
        volume_ = volume_ + step < 0.0f ? 0.0f : (volume_ + step > 1.0f ? 1.0f : volume_ + step);
        // Set in every update, changed or not, so the starting 0.5 takes effect without a call of
        // its own.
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
    float volume_;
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
        audio->getMusicMgr()->loadMusic(THEME, "music.wav", true);
        // Comes after loadMusic, which ties THEME to its file.
        audio->getMusicMgr()->playMusic(THEME);
        system->getTaskMgr()->insert(0, new Jukebox(), nullptr);
        system->run();
    } catch (const std::exception& error) {
        Tamo::showError(error);
        status = 1;
    }
    // Reached after a normal end and after a caught error alike.
    Tamo::System::getInstance()->deleteInstance();
    return status;
}
