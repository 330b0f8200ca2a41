#ifndef TAMO_IMPL_SCREENLAYOUT_H
#define TAMO_IMPL_SCREENLAYOUT_H

// Where the volume screen and the key-assignment screen put their texts and rectangles, in
// screen pixels from the top left corner. Every line of text is one glyph high.
namespace Tamo::ScreenLayout {

constexpr int LINE_HEIGHT = 16;
// The left edge of the texts and the top of the title line, on both screens.
constexpr int TEXT_X = 32;
constexpr int TITLE_Y = 16;

// The volume screen: the number and bar beside "Volume", then two lines of help.
constexpr int VOLUME_Y = 48;
constexpr int VOLUME_NUMBER_X = 256;
constexpr int VOLUME_BAR_X = 88;
constexpr int VOLUME_BAR_WIDTH = 160;
// The white fill sits inside the blue bar; its width is the volume times the full width
// plus one, so that a volume of 0 still shows a sliver.
constexpr int VOLUME_FILL_INSET = 2;
constexpr int VOLUME_FILL_FULL_WIDTH = 155;
constexpr int VOLUME_HELP_Y = 80;

// The key screen: the controller selector on the title line, the rows of the four
// directions and the sixteen buttons with their four cells each, Apply, two lines of help.
constexpr int SELECTOR_TEXT_X = 248;
constexpr int SELECTOR_X = 400;
constexpr int SELECTOR_WIDTH = 24;
constexpr int DIRECTION_ROWS = 4;
constexpr int FIRST_ROW_Y = 48;
constexpr int FIRST_COLUMN_X = 192;
constexpr int COLUMN_WIDTH = 96;
// A row's label follows its number ("12: ") and ends where the first cell begins.
constexpr int LABEL_X = TEXT_X + 4 * 8;
constexpr int LABEL_WIDTH = FIRST_COLUMN_X - LABEL_X;
constexpr int APPLY_Y = 400;
constexpr int APPLY_WIDTH = 40;
constexpr int KEY_HELP_Y = 432;

// One empty line separates the four directions from the sixteen buttons.
constexpr int rowY(int row) { return FIRST_ROW_Y + LINE_HEIGHT * (row < DIRECTION_ROWS ? row : row + 1); }

constexpr int columnX(int column) { return FIRST_COLUMN_X + COLUMN_WIDTH * column; }

}

#endif
