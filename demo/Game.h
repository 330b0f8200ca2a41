#ifndef TAMO_DEMO_GAME_H
#define TAMO_DEMO_GAME_H

#include <Tamo/GraphicMgr.h>
#include <Tamo/InputMgr.h>
#include <Tamo/MusicMgr.h>
#include <Tamo/SoundMgr.h>
#include <Tamo/TaskMgr.h>

// What every part of the demo shares: the screen, the identifiers it gives its resources
// and task groups, and short ways to the System's managers.
namespace demo {

constexpr int SCREEN_WIDTH = 640;
constexpr int SCREEN_HEIGHT = 480;

enum TextureId { SHIP_TEXTURE = 1, GEM_TEXTURE };
enum SoundId { COLLECT_SOUND = 1, SHOOT_SOUND, CRASH_SOUND };
enum MusicId { THEME_MUSIC = 1 };
// Task groups let the play scene find every gem, rock and shot.
enum Group : unsigned int { BACKGROUND_GROUP = 0, SCENE_GROUP, SHIP_GROUP, GEM_GROUP, ROCK_GROUP, SHOT_GROUP };

// The player's controls, on virtual controller 1, so that F1 can reassign them.
constexpr int MOVE_LEFT = Tamo::VC1_LEFT;
constexpr int MOVE_RIGHT = Tamo::VC1_RIGHT;
constexpr int MOVE_UP = Tamo::VC1_UP;
constexpr int MOVE_DOWN = Tamo::VC1_DOWN;
constexpr int SHOOT = Tamo::VC1_BTN1;
constexpr int SLOW_DOWN = Tamo::VC1_BTN2;
constexpr int MUSIC_SWITCH = Tamo::VC1_BTN3;

Tamo::GraphicMgr& graphics();
Tamo::InputMgr& input();
Tamo::SoundMgr& sounds();
Tamo::MusicMgr& music();
Tamo::TaskMgr& tasks();
int frameCount();

}

#endif
