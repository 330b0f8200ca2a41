/*
 * Shows the frame count and the music state, and pauses or resumes the music on its button.
 */
#include "StatusBar.h"

#include "Game.h"
#include "Priorities.h"
#include "Text.h"

namespace demo {

StatusBar::StatusBar() : Task(INPUT_PRIORITY, TEXT_LAYER) {}

void StatusBar::update()
{
    if (!input().isTriggered(MUSIC_SWITCH)) {
        return;
    }
    if (isMusicPaused_) {
        music().resumeMusic();
    } else {
        music().pauseMusic();
    }
    isMusicPaused_ = !isMusicPaused_;
}

void StatusBar::render()
{
    drawText(8, SCREEN_HEIGHT - 20, "FRAME " + std::to_string(frameCount()), DIM);
    // The trailing space makes both labels 9 characters, the width the offset allows for.
    drawText(SCREEN_WIDTH - 8 - 9 * 8, SCREEN_HEIGHT - 20, isMusicPaused_ ? "MUSIC OFF" : "MUSIC ON ", DIM);
}

}
