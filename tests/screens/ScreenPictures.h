#ifndef TAMO_TESTS_SCREENS_SCREENPICTURES_H
#define TAMO_TESTS_SCREENS_SCREENPICTURES_H

#include "ReferenceScreen.h"

#include <array>
#include <string>

// The two screens as their layout describes them: every rectangle and text at its position
// and in its colour, in drawing order.
namespace screens {

constexpr int SCREEN_WIDTH = 640;
constexpr int SCREEN_HEIGHT = 480;

ReferenceScreen volumePicture(int shownVolume, int fillWidth);

// Where the key screen's selection stands: row -1 is the controller selector, 20 is Apply.
struct KeySelection {
    int controller = 1;
    int row = 0;
    int column = 0;
    bool isWaiting = false;
};

// For one controller: the labels of its twenty rows as they are shown in the built-in font's
// cells and the names shown in their four cells. A row whose label is drawn through a font has
// its number painted white and its label's room left black, for the test to fill.
struct ControllerView {
    std::array<std::string, 20> labels;
    std::array<std::array<std::string, 4>, 20> cells;
    std::array<bool, 20> isLabelInFont{};

    ControllerView();
};

ReferenceScreen keyPicture(const KeySelection& selection, const ControllerView& shown);

}

#endif
