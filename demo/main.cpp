// Star Catcher, the demo game: catch the falling stars, shoot or dodge the rocks.
// Run it in a directory that holds tamolibfont.png and the generated sprites and sounds.
#include "DrawingHold.h"
#include "Game.h"
#include "Priorities.h"
#include "Starfield.h"
#include "StatusBar.h"
#include "TitleScene.h"

#include <Tamo/System.h>

#include <cstdio>
#include <exception>

namespace {

using namespace demo;

// A missing file leaves its sprite blank or its sound silent; the game still runs.
void warnUnless(bool isLoaded, const char* fileName)
{
    if (!isLoaded) {
        std::fprintf(stderr, "tamo-demo: %s could not be loaded\n", fileName);
    }
}

void loadResources()
{
    warnUnless(graphics().loadTexture(SHIP_TEXTURE, "ship.png"), "ship.png");
    warnUnless(graphics().loadTexture(GEM_TEXTURE, "gem.png"), "gem.png");
    warnUnless(sounds().loadSound(COLLECT_SOUND, "beep.wav"), "beep.wav");
    warnUnless(sounds().loadSound(SHOOT_SOUND, "sweep.wav"), "sweep.wav");
    warnUnless(sounds().loadSound(CRASH_SOUND, "noise.wav"), "noise.wav");
    warnUnless(music().loadMusic(THEME_MUSIC, "music.wav", true), "music.wav");
}

// The labels name the controls on the F1 screen; the assignments are only defaults, for
// slots that the player has not set.
void nameControls()
{
    Tamo::InputMgr& pad = input();
    pad.setVirtualButton(MOVE_LEFT, "Move left", Tamo::K_LEFT, Tamo::K_A, Tamo::J1_LEFT, 0);
    pad.setVirtualButton(MOVE_RIGHT, "Move right", Tamo::K_RIGHT, Tamo::K_D, Tamo::J1_RIGHT, 0);
    pad.setVirtualButton(MOVE_UP, "Move up", Tamo::K_UP, Tamo::K_W, Tamo::J1_UP, 0);
    pad.setVirtualButton(MOVE_DOWN, "Move down", Tamo::K_DOWN, Tamo::K_S, Tamo::J1_DOWN, 0);
    pad.setVirtualButton(SHOOT, "Shoot / start", Tamo::K_Z, Tamo::K_SPACE, Tamo::J1_BTN1, 0);
    pad.setVirtualButton(SLOW_DOWN, "Slow down", Tamo::K_X, Tamo::K_LSHIFT, Tamo::J1_BTN2, 0);
    pad.setVirtualButton(MUSIC_SWITCH, "Music on/off", Tamo::K_M, Tamo::J1_BTN3, 0, 0);
}

void startTasks()
{
    tasks().insert(BACKGROUND_GROUP, new DrawingHold(HOLD_LAYER, true), nullptr);
    tasks().insert(BACKGROUND_GROUP, new DrawingHold(RELEASE_LAYER, false), nullptr);
    tasks().insert(BACKGROUND_GROUP, new Starfield(), nullptr);
    tasks().insert(BACKGROUND_GROUP, new StatusBar(), nullptr);
    tasks().insert(SCENE_GROUP, new TitleScene(), nullptr);
}

}

int main()
{
    int status = 0;
    try {
        Tamo::System* system = Tamo::System::getInstance();
        system->initialize(false, SCREEN_WIDTH, SCREEN_HEIGHT, "Tamo Star Catcher");
        graphics().setClearColor(Tamo::Color(0xFF080818));
        loadResources();
        nameControls();
        startTasks();
        music().playMusic(THEME_MUSIC);
        system->run();
    } catch (const std::exception& error) {
        Tamo::showError(error);
        status = 1;
    }
    Tamo::System::getInstance()->deleteInstance();
    return status;
}
