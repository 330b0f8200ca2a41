/*
 * Paints the pictures that the volume screen and the key screen should show, from the positions in
 * Tamo::ScreenLayout and the values a test passes in. Later painting covers earlier painting, so
 * the markers and bars go down before the text that lies on them. The key screen's picture is put
 * together from paintMarkers() for the selection and rowText() for the start of each row.
 */
#include "ScreenPictures.h"

#include "Impl/ScreenLayout.h"

#include <cstdio>

namespace screens {

namespace {

using namespace Tamo::ScreenLayout;

// Both forms put four characters before the label, so labels line up under each other. Button
// numbers start at 1 after the direction rows: row 4 with "Fire" gives " 1: Fire", and row 19
// starts with "16: ".
std::string rowText(int row, const std::string& label)
{
    char text[300];
    if (row < DIRECTION_ROWS) {
        std::snprintf(text, sizeof text, "    %s", label.c_str());
    } else {
        std::snprintf(text, sizeof text, "%2d: %s", row - DIRECTION_ROWS + 1, label.c_str());
    }
    return text;
}

// The selected controller's number is marked, red while the selection is on it; the
// selected cell or Apply is marked blue, the cell red while it waits for an input.
void paintMarkers(ReferenceScreen& picture, const KeySelection& selection)
{
    const bool isOnSelector = selection.row == -1;
    picture.fillRectangle(SELECTOR_X + SELECTOR_WIDTH * (selection.controller - 1), TITLE_Y, SELECTOR_WIDTH,
                          LINE_HEIGHT, isOnSelector ? RED : BLUE);
    if (selection.row == 20) {
        picture.fillRectangle(TEXT_X, APPLY_Y, APPLY_WIDTH, LINE_HEIGHT, BLUE);
    } else if (!isOnSelector) {
        // Reached only for rows 0 to 19: the selector's -1 and Apply's 20 have positions of their
        // own and ignore the column.
        picture.fillRectangle(columnX(selection.column), rowY(selection.row), COLUMN_WIDTH, LINE_HEIGHT,
                              selection.isWaiting ? RED : BLUE);
    }
}

}

// The number and the width of the fill come separately from the caller, so a test states both and
// nothing here derives one from the other.
ReferenceScreen volumePicture(int shownVolume, int fillWidth)
{
    ReferenceScreen picture(SCREEN_WIDTH, SCREEN_HEIGHT);
    picture.drawString(TEXT_X, TITLE_Y, "<< Volume Configuration >>", WHITE);
    picture.drawString(TEXT_X, VOLUME_Y, "Volume", WHITE);
    picture.drawString(VOLUME_NUMBER_X, VOLUME_Y, std::to_string(shownVolume), WHITE);
    picture.fillRectangle(VOLUME_BAR_X, VOLUME_Y, VOLUME_BAR_WIDTH, LINE_HEIGHT, BLUE);
    // The inset is taken off at the top and at the bottom, hence twice from the height; the blue
    // bar stays visible as a border.
    picture.fillRectangle(VOLUME_BAR_X + VOLUME_FILL_INSET, VOLUME_Y + VOLUME_FILL_INSET, fillWidth,
                          LINE_HEIGHT - 2 * VOLUME_FILL_INSET, WHITE);
    picture.drawString(TEXT_X, VOLUME_HELP_Y, "Adjust : LEFT( <- ) / RIGHT( -> )", WHITE);
    picture.drawString(TEXT_X, VOLUME_HELP_Y + LINE_HEIGHT, "Apply  : ENTER", WHITE);
    return picture;
}

ControllerView::ControllerView()
{
    // A dash is what an empty slot shows. Labels start empty, so an untouched view gives twenty
    // grey rows.
    for (auto& row : cells) {
        row.fill("-");
    }
}

ReferenceScreen keyPicture(const KeySelection& selection, const ControllerView& shown)
{
    ReferenceScreen picture(SCREEN_WIDTH, SCREEN_HEIGHT);
    paintMarkers(picture, selection);
    picture.drawString(TEXT_X, TITLE_Y, "<< Key Configuration >>", WHITE);
    picture.drawString(SELECTOR_TEXT_X, TITLE_Y, "Virtual Controller  1  2", WHITE);
    for (int row = 0; row < 20; ++row) {
        // A row is grey only when it has no label at all; one drawn through a font has an empty
        // text here but still needs white for its number and cells.
        const Tamo::Color color = shown.labels[row].empty() && !shown.isLabelInFont[row] ? GREY : WHITE;
        picture.drawString(TEXT_X, rowY(row), rowText(row, shown.labels[row]), color);
        for (int column = 0; column < 4; ++column) {
            picture.drawString(columnX(column), rowY(row), shown.cells[row][column], color);
        }
    }
    picture.drawString(TEXT_X, APPLY_Y, "Apply", WHITE);
    picture.drawString(TEXT_X, KEY_HELP_Y, "Hit ENTER to select. -> Push a key or a button to assign.", WHITE);
    picture.drawString(TEXT_X, KEY_HELP_Y + LINE_HEIGHT, "                     -> Push ESC to cancel the assignment.",
                       WHITE);
    return picture;
}

}
