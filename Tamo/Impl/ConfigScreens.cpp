#include "Impl/ConfigScreens.h"

#include "Impl/AudioMgrImpl.h"
#include "Impl/Base/ClampToUnit.h"
#include "Impl/Base/FormatString.h"
#include "Impl/Base/Utf8Characters.h"
#include "Impl/GraphicMgrImpl.h"
#include "Impl/Input/InputCounts.h"
#include "Impl/InputMgrImpl.h"
#include "Impl/ScreenLayout.h"

#include <cstdio>
#include <cstring>

namespace Tamo {

namespace {

using namespace ScreenLayout;

constexpr Color WHITE(0xFFFFFFFF);
constexpr Color GREY(0xFF888888);
constexpr Color BLUE(0xFF0000FF);
constexpr Color RED(0xFFFF0000);

// Applied in each frame that the key is held, so going from 0 to 1 takes about 100 frames.
constexpr float VOLUME_STEP = 0.01f;

// As many characters of a label as the built-in font's cells fit into the label's room.
constexpr int LABEL_CHARACTERS_MAX = 16;

// Both screens call unsetTexture before their first rectangle, so that bars and markers come out
// in plain colour.
void drawRectangle(GraphicMgrImpl& graphics, int x, int y, int width, int height, Color color)
{
    Polygon rectangle;
    rectangle.setRectangle(x, y, width, height);
    rectangle.setColor(color);
    graphics.drawPolygon(rectangle);
}

// Both keys held cancel out, since each applies its own step in the same frame.
float adjustVolume(float volume, InputMgrImpl& input)
{
    if (input.isPressed(K_LEFT)) {
        volume -= VOLUME_STEP;
    }
    if (input.isPressed(K_RIGHT)) {
        volume += VOLUME_STEP;
    }
    // This also pulls in a volume that setMasterVolume stored out of range: 1.5 becomes 1 in the
    // screen's first frame, even with no key held.
    return clampToUnit(volume);
}

// The products are taken in double precision, so that a volume that the single-precision
// steps leave just below a hundredth shows one less (0.01f shows 0).
void drawVolumeScreen(GraphicMgrImpl& graphics, float volume)
{
    graphics.drawString(TEXT_X, TITLE_Y, "<< Volume Configuration >>", WHITE);
    graphics.drawString(TEXT_X, VOLUME_Y, "Volume", WHITE);
    const std::string number = formatString("%d", static_cast<int>(volume * 100.0));
    graphics.drawString(VOLUME_NUMBER_X, VOLUME_Y, number.c_str(), WHITE);
    graphics.unsetTexture();
    drawRectangle(graphics, VOLUME_BAR_X, VOLUME_Y, VOLUME_BAR_WIDTH, LINE_HEIGHT, BLUE);
    // The added 1 keeps a sliver of one pixel visible at volume 0; at volume 1 the fill is
    // VOLUME_FILL_FULL_WIDTH + 1 wide.
    drawRectangle(graphics, VOLUME_BAR_X + VOLUME_FILL_INSET, VOLUME_Y + VOLUME_FILL_INSET,
                  static_cast<int>(volume * static_cast<double>(VOLUME_FILL_FULL_WIDTH)) + 1,
                  LINE_HEIGHT - 2 * VOLUME_FILL_INSET, WHITE);
    graphics.drawString(TEXT_X, VOLUME_HELP_Y, "Adjust : LEFT( <- ) / RIGHT( -> )", WHITE);
    graphics.drawString(TEXT_X, VOLUME_HELP_Y + LINE_HEIGHT, "Apply  : ENTER", WHITE);
}

int virtualInputOf(InputMgrImpl& input, const KeyConfigState& state, int row)
{
    // Rows stand for consecutive virtual inputs, counted from the chosen controller's left
    // direction at row 0, so changing the controller retargets every row at once.
    return input.getVirtualLeft(state.controller) + row;
}

bool isLabelled(InputMgrImpl& input, const KeyConfigState& state, int row)
{
    return input.getLabel(virtualInputOf(input, state, row))[0] != '\0';
}

void moveLeft(KeyConfigState& state)
{
    if (state.row == KeyConfigState::SELECTOR_ROW) {
        // The controller changes only on the selector row, here and in moveRight, so a selected
        // input row cannot switch to the other controller's labels under the player.
        state.controller = 1;
    } else if (state.isOnInputRow() && state.column > 0) {
        --state.column;
    }
}

void moveRight(KeyConfigState& state)
{
    if (state.row == KeyConfigState::SELECTOR_ROW) {
        state.controller = 2;
    } else if (state.isOnInputRow() && state.column < KeyConfigState::LAST_COLUMN) {
        ++state.column;
    }
}

// Unlabelled rows are inputs the game does not use, so the selection passes over them.
void moveUp(InputMgrImpl& input, KeyConfigState& state)
{
    if (state.row == KeyConfigState::SELECTOR_ROW) {
        return;
    }
    // Steps at least once, then on past unlabelled rows. The selector row is tested first: it ends
    // the search when no labelled row is left above, and no label is looked up for it.
    do {
        --state.row;
    } while (state.row != KeyConfigState::SELECTOR_ROW && !isLabelled(input, state, state.row));
}

void moveDown(InputMgrImpl& input, KeyConfigState& state)
{
    if (state.row == KeyConfigState::APPLY_ROW) {
        return;
    }
    // The mirror of moveUp, with the Apply row as the end: if rows 0 to 5 alone are labelled, one
    // step down from row 5 lands on Apply.
    do {
        ++state.row;
    } while (state.row != KeyConfigState::APPLY_ROW && !isLabelled(input, state, state.row));
}

// ENTER starts waiting only on a row that has cells; on the selector and on Apply it
// starts nothing, so an assignment can only reach one of the 40 x 4 slots.
void browse(InputMgrImpl& input, KeyConfigState& state)
{
    // Movement comes before ENTER, so ENTER triggered in the same frame as an arrow acts on the
    // cell moved to.
    if (input.isTriggered(K_LEFT)) {
        moveLeft(state);
    }
    if (input.isTriggered(K_RIGHT)) {
        moveRight(state);
    }
    if (input.isTriggered(K_UP)) {
        moveUp(input, state);
    }
    if (input.isTriggered(K_DOWN)) {
        moveDown(input, state);
    }
    if (input.isTriggered(K_ENTER) && state.isOnInputRow()) {
        // keyConfig runs either browse or assignTriggeredInput in a frame, so the ENTER that
        // starts the wait is not captured as the assignment in that same frame.
        state.isWaiting = true;
    }
}

// Every triggered input is stored in turn from the highest identifier down, so the lowest
// one remains. ESC stores an empty slot. Virtual inputs are above the scan.
void assignTriggeredInput(InputMgrImpl& input, KeyConfigState& state)
{
    const int virtualInput = virtualInputOf(input, state, state.row);
    for (int id = InputCounts::PHYSICAL - 1; id >= InputCounts::KEYS.first; --id) {
        if (input.isTriggered(id)) {
            state.isWaiting = false;
            input.setAssign(virtualInput, state.column, id == K_ESC ? INPUT_NONE : id);
        }
    }
}

void drawMarkers(GraphicMgrImpl& graphics, const KeyConfigState& state)
{
    const bool isSelectorSelected = state.row == KeyConfigState::SELECTOR_ROW;
    // The controller is 1 or 2, so the marker lies at SELECTOR_X or one SELECTOR_WIDTH further
    // right. It is drawn on every row, blue when the selection is elsewhere, to show whose
    // assignments are listed.
    drawRectangle(graphics, SELECTOR_X + SELECTOR_WIDTH * (state.controller - 1), TITLE_Y, SELECTOR_WIDTH, LINE_HEIGHT,
                  isSelectorSelected ? RED : BLUE);
    if (state.row == KeyConfigState::APPLY_ROW) {
        drawRectangle(graphics, TEXT_X, APPLY_Y, APPLY_WIDTH, LINE_HEIGHT, BLUE);
    } else if (!isSelectorSelected) {
        drawRectangle(graphics, columnX(state.column), rowY(state.row), COLUMN_WIDTH, LINE_HEIGHT,
                      state.isWaiting ? RED : BLUE);
    }
}

bool isAscii(const char* text)
{
    for (std::size_t at = 0; text[at] != '\0'; ++at) {
        if ((static_cast<unsigned char>(text[at]) & 0x80u) != 0) {
            return false;
        }
    }
    return true;
}

// Cuts `text` before its last character.
void dropLastCharacter(char* text)
{
    std::size_t last = 0;
    for (std::size_t at = 0; text[at] != '\0'; at = characterEnd(text, at)) {
        last = at;
    }
    text[last] = '\0';
}

// The first LABEL_CHARACTERS_MAX characters of the label, whole. An ASCII label keeps the
// built-in font's cells, 16 of which fill the label's room; any other goes through the font
// engine, which draws ASCII in the same cells and the rest by fallback, and loses characters
// from its end until it fits the room.
void drawLabel(GraphicMgrImpl& graphics, int y, const char* label, Color color)
{
    std::size_t end = 0;
    for (int count = 0; count < LABEL_CHARACTERS_MAX && label[end] != '\0'; ++count) {
        end = characterEnd(label, end);
    }
    char shown[InputMgrImpl::LABEL_SIZE];
    std::memcpy(shown, label, end);
    shown[end] = '\0';
    if (isAscii(shown)) {
        graphics.drawString(LABEL_X, y, shown, color);
        return;
    }
    while (graphics.measureText(GraphicMgrImpl::BUILT_IN_FONT_ID_, shown, 0).x > LABEL_WIDTH) {
        dropLastCharacter(shown);
    }
    graphics.drawText(GraphicMgrImpl::BUILT_IN_FONT_ID_, static_cast<float>(LABEL_X), static_cast<float>(y), shown,
                      color);
}

void drawInputRow(GraphicMgrImpl& graphics, InputMgrImpl& input, const KeyConfigState& state, int row)
{
    const int virtualInput = virtualInputOf(input, state, row);
    const char* label = input.getLabel(virtualInput);
    const Color color = label[0] != '\0' ? WHITE : GREY;
    const int y = rowY(row);
    // The row's number, "12: ", or the room of one for the directions.
    char number[8];
    if (row < DIRECTION_ROWS) {
        std::snprintf(number, sizeof number, "    ");
    } else {
        std::snprintf(number, sizeof number, "%2d: ", row - DIRECTION_ROWS + 1);
    }
    graphics.drawString(TEXT_X, y, number, color);
    drawLabel(graphics, y, label, color);
    for (int slot = 0; slot <= KeyConfigState::LAST_COLUMN; ++slot) {
        graphics.drawString(columnX(slot), y, input.getInputName(input.getAssign(virtualInput, slot)), color);
    }
}

void drawKeyScreen(GraphicMgrImpl& graphics, InputMgrImpl& input, const KeyConfigState& state)
{
    graphics.unsetTexture();
    // Markers are drawn before all text, which would otherwise be covered by them.
    drawMarkers(graphics, state);
    graphics.drawString(TEXT_X, TITLE_Y, "<< Key Configuration >>", WHITE);
    graphics.drawString(SELECTOR_TEXT_X, TITLE_Y, "Virtual Controller  1  2", WHITE);
    for (int row = 0; row <= KeyConfigState::LAST_INPUT_ROW; ++row) {
        drawInputRow(graphics, input, state, row);
    }
    graphics.drawString(TEXT_X, APPLY_Y, "Apply", WHITE);
    graphics.drawString(TEXT_X, KEY_HELP_Y, "Hit ENTER to select. -> Push a key or a button to assign.", WHITE);
    graphics.drawString(TEXT_X, KEY_HELP_Y + LINE_HEIGHT, "                     -> Push ESC to cancel the assignment.",
                        WHITE);
}

}

bool ConfigScreens::volumeConfig(GraphicMgrImpl& graphics, AudioMgrImpl& audio, InputMgrImpl& input)
{
    const float volume = adjustVolume(audio.getMasterVolume(), input);
    audio.setMasterVolume(volume);
    graphics.flushHeldDrawing();
    drawVolumeScreen(graphics, volume);
    // Each step has already been passed to the audio manager, so ENTER and F2 both close the
    // screen with the volume as shown; neither brings back the earlier one.
    return !(input.isTriggered(K_ENTER) || input.isTriggered(K_F2));
}

bool ConfigScreens::keyConfig(GraphicMgrImpl& graphics, InputMgrImpl& input)
{
    KeyConfigState& state = keyConfigState_;
    if (!state.isWaiting) {
        browse(input, state);
    } else {
        assignTriggeredInput(input, state);
    }
    graphics.flushHeldDrawing();
    drawKeyScreen(graphics, input, state);
    // F1 closes from any row, even during a wait. ENTER closes only from Apply, so an ENTER that
    // starts a wait or is itself being assigned leaves the screen open.
    const bool isClosing =
        input.isTriggered(K_F1) || (input.isTriggered(K_ENTER) && state.row == KeyConfigState::APPLY_ROW);
    if (isClosing) {
        // The reset comes last because both the drawing and the closing test read the state; the
        // closing frame still shows the selection it ended with.
        resetKeyConfig();
    }
    return !isClosing;
}

}
