#include "ScreenPictures.h"

#include <cstdio>

namespace screens {

namespace {

int rowY(int row)
{
    return row < 4 ? 48 + 16 * row : 64 + 16 * row;
}

int cellX(int column)
{
    return 192 + 96 * column;
}

std::string rowText(int row, const std::string& label)
{
    char text[300];
    if (row < 4) {
        std::snprintf(text, sizeof text, "    %s", label.c_str());
    } else {
        std::snprintf(text, sizeof text, "%2d: %s", row - 3, label.c_str());
    }
    return text;
}

void drawMarkers(ReferenceScreen& picture, const KeySelection& selection)
{
    const bool isOnSelector = selection.row == -1;
    picture.fillRectangle(400 + 24 * (selection.controller - 1), 16, 24, 16, isOnSelector ? RED : BLUE);
    if (selection.row == 20) {
        picture.fillRectangle(32, 400, 40, 16, BLUE);
    } else if (!isOnSelector) {
        picture.fillRectangle(cellX(selection.column), rowY(selection.row), 96, 16, selection.isWaiting ? RED : BLUE);
    }
}

}

ReferenceScreen volumePicture(int shownVolume, int fillWidth)
{
    ReferenceScreen picture(SCREEN_WIDTH, SCREEN_HEIGHT);
    picture.drawString(32, 16, "<< Volume Configuration >>", WHITE);
    picture.drawString(32, 48, "Volume", WHITE);
    picture.drawString(256, 48, std::to_string(shownVolume), WHITE);
    picture.fillRectangle(88, 48, 160, 16, BLUE);
    picture.fillRectangle(90, 50, fillWidth, 12, WHITE);
    picture.drawString(32, 80, "Adjust : LEFT( <- ) / RIGHT( -> )", WHITE);
    picture.drawString(32, 96, "Apply  : ENTER", WHITE);
    return picture;
}

ControllerView::ControllerView()
{
    for (auto& row : cells) {
        row.fill("-");
    }
}

ReferenceScreen keyPicture(const KeySelection& selection, const ControllerView& shown)
{
    ReferenceScreen picture(SCREEN_WIDTH, SCREEN_HEIGHT);
    drawMarkers(picture, selection);
    picture.drawString(32, 16, "<< Key Configuration >>", WHITE);
    picture.drawString(248, 16, "Virtual Controller  1  2", WHITE);
    for (int row = 0; row < 20; ++row) {
        const Tamo::Color color = shown.labels[row].empty() ? GREY : WHITE;
        picture.drawString(32, rowY(row), rowText(row, shown.labels[row]), color);
        for (int column = 0; column < 4; ++column) {
            picture.drawString(cellX(column), rowY(row), shown.cells[row][column], color);
        }
    }
    picture.drawString(32, 400, "Apply", WHITE);
    picture.drawString(32, 432, "Hit ENTER to select. -> Push a key or a button to assign.", WHITE);
    picture.drawString(32, 448, "                     -> Push ESC to cancel the assignment.", WHITE);
    return picture;
}

}
