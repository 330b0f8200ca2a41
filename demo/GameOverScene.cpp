/*
 * Shows the final score, then replaces itself with a new title scene when the shoot button is
 * triggered.
 */
#include "GameOverScene.h"

#include "Game.h"
#include "Priorities.h"
#include "Text.h"
#include "TitleScene.h"

namespace demo {

GameOverScene::GameOverScene(int score) : Task(INPUT_PRIORITY, TEXT_LAYER), score_(score) {}

void GameOverScene::update()
{
    ++frames_;
    // The 61st update is the first to accept the button; render uses the same test for the prompt.
    if (frames_ > PAUSE_FRAMES_ && input().isTriggered(SHOOT)) {
        erase();
        tasks().insert(SCENE_GROUP, new TitleScene(), nullptr);
    }
}

void GameOverScene::render()
{
    drawCentred(200, "G A M E   O V E R", YELLOW);
    drawCentred(240, "SCORE " + std::to_string(score_), WHITE);
    if (frames_ > PAUSE_FRAMES_) {
        drawCentred(300, "Press Z or SPACE", CYAN);
    }
}

}
