#include "PlayScene.h"

#include "Game.h"
#include "GameOverScene.h"
#include "Gem.h"
#include "Priorities.h"
#include "Rock.h"
#include "Ship.h"
#include "Shot.h"
#include "Text.h"

#include <algorithm>

namespace demo {

namespace {

constexpr Tamo::Color ROCK_COLORS[] = {0xFFB05030, 0xFF8060C0, 0xFF40A070, 0xFFC08030};

// Every task of a group is of the kind the group is named for; erased ones stay listed to
// the end of the frame, so only the living are passed on.
template <typename T, typename Visit> void forEachAlive(Group group, Visit visit)
{
    for (unsigned int i = 0; i < tasks().getTaskCount(group); ++i) {
        T* body = static_cast<T*>(tasks().getTask(group, i));
        if (body->isAlive()) {
            visit(*body);
        }
    }
}

}

PlayScene::PlayScene() : Task(JUDGE_PRIORITY, TEXT_LAYER), random_(12345) {}

void PlayScene::update()
{
    if (ship_ == nullptr) {
        launchShip();
    }
    ++frame_;
    spawn();
    catchGems();
    breakRocks();
    crashIntoRocks();
    if (lives_ == 0) {
        endGame();
    }
}

// The scene is registered by now, so the ship can be registered under it.
void PlayScene::launchShip()
{
    ship_ = new Ship(this);
    tasks().insert(SHIP_GROUP, ship_, this);
}

// Rocks come faster as the score grows.
void PlayScene::spawn()
{
    if (frame_ % 45 == 0) {
        tasks().insert(GEM_GROUP,
                       new Gem(Vector(randomBetween(20, SCREEN_WIDTH - 20), -10),
                               Vector(randomBetween(-0.5f, 0.5f), randomBetween(1.5f, 2.5f))),
                       this);
    }
    const int rockInterval = std::max(20, 70 - score_ / 20);
    if (frame_ % rockInterval == 0) {
        const int sides = 5 + static_cast<int>(random_() % 4);
        tasks().insert(ROCK_GROUP,
                       new Rock(Vector(randomBetween(20, SCREEN_WIDTH - 20), -20),
                                Vector(randomBetween(-1, 1), randomBetween(2, 3.5f)), sides, ROCK_COLORS[sides - 5]),
                       this);
    }
}

void PlayScene::catchGems()
{
    forEachAlive<Gem>(GEM_GROUP, [this](Gem& gem) {
        if (gem.touches(*ship_)) {
            gem.destroy();
            score_ += 10;
            sounds().playSound(COLLECT_SOUND, 0.7f);
        }
    });
}

void PlayScene::breakRocks()
{
    forEachAlive<Shot>(SHOT_GROUP, [this](Shot& shot) {
        forEachAlive<Rock>(ROCK_GROUP, [this, &shot](Rock& rock) {
            if (shot.isAlive() && shot.touches(rock)) {
                shot.destroy();
                rock.destroy();
                score_ += 5;
                sounds().playSound(CRASH_SOUND, 0.5f);
            }
        });
    });
}

void PlayScene::crashIntoRocks()
{
    forEachAlive<Rock>(ROCK_GROUP, [this](Rock& rock) {
        if (rock.touches(*ship_) && ship_->takeHit()) {
            rock.destroy();
            --lives_;
            sounds().playSound(CRASH_SOUND, 1.0f);
        }
    });
}

// Erasing the scene takes the ship and every gem, rock and shot with it.
void PlayScene::endGame()
{
    erase();
    tasks().insert(SCENE_GROUP, new GameOverScene(score_), nullptr);
}

float PlayScene::randomBetween(float low, float high)
{
    return std::uniform_real_distribution<float>(low, high)(random_);
}

void PlayScene::render()
{
    drawText(8, 8, "SCORE " + std::to_string(score_), WHITE);
    drawText(SCREEN_WIDTH - 8 - 8 * 8, 8, "LIVES " + std::to_string(lives_), lives_ == 1 ? YELLOW : WHITE);
}

}
