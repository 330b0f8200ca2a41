/*
 * Shows the title until the player starts: update advances one shared angle, and render draws the
 * emblem from it and then the text. On the start input the task erases itself and puts a PlayScene
 * into the scene group.
 */
#include "TitleScene.h"

#include "Game.h"
#include "PlayScene.h"
#include "Priorities.h"
#include "Text.h"

#include <Tamo/Polygon.h>

namespace demo {

TitleScene::TitleScene() : Task(INPUT_PRIORITY, TEXT_LAYER) {}

void TitleScene::update()
{
    angle_ += 0.02f;
    if (input().isTriggered(SHOOT)) {
        erase();
        tasks().insert(SCENE_GROUP, new PlayScene(), nullptr);
    }
}

// A triangle, a pentagon and an octagon, each turning at its own speed and direction.
void TitleScene::drawEmblem()
{
    struct Piece {
        int sides;
        float radius;
        float speed;
        Tamo::Color color;
    };
    // Largest first, so that the smaller pieces land on top.
    const Piece pieces[] = {{8, 70, -0.5f, 0xC0304080}, {5, 52, 1.0f, 0xE040A0C0}, {3, 30, -2.0f, 0xFFFFD040}};
    const Tamo::Vector2DTemplate<float> centre(SCREEN_WIDTH / 2, 200);
    // Drawn text leaves the font's texture set, and these shapes are plain.
    graphics().unsetTexture();
    for (const Piece& piece : pieces) {
        Tamo::Polygon shape;
        shape.setRegularPolygon(piece.sides, centre, piece.radius);
        // After 50 updates angle_ is about 1, so the octagon stands at -0.5 radians and the
        // triangle at -2.
        shape.rotate(centre, angle_ * piece.speed);
        shape.setColor(piece.color);
        graphics().drawPolygon(shape);
    }
}

void TitleScene::render()
{
    drawEmblem();
    drawCentred(72, "S T A R   C A T C H E R", YELLOW);
    drawCentred(96, "a small game made with Tamo", DIM);
    drawCentred(300, "Catch the stars, shoot or dodge the rocks.", WHITE);
    drawCentred(336, "Press Z or SPACE to start", CYAN);
    drawCentred(380, "Arrows / WASD move   X slow   M music", DIM);
    drawCentred(396, "F1 keys   F2 volume   F11 full screen   ESC quit", DIM);
}

}
