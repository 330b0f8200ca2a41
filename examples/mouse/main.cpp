// The mouse: cards dragged with the left button, buttons that answer a click, a list that the
// wheel scrolls, and a name box that takes what the player types. Positions are in the game's
// own pixels, in a window and in full screen (F11) alike.
#include <Tamo/GraphicMgr.h>
#include <Tamo/InputMgr.h>
#include <Tamo/Polygon.h>
#include <Tamo/System.h>
#include <Tamo/Task.h>
#include <Tamo/TaskMgr.h>

#include <cstring>
#include <exception>

namespace {

constexpr Tamo::Color WHITE(0xFFFFFFFF);
constexpr Tamo::Color GREY(0xFF808080);
constexpr Tamo::Color DARK(0xFF303040);

struct Rectangle {
    int x;
    int y;
    int width;
    int height;

    bool contains(int px, int py) const { return px >= x && px < x + width && py >= y && py < y + height; }
};

// drawString leaves the font's texture set, so every fill unsets it first.
void fill(Tamo::GraphicMgr& graphics, const Rectangle& r, Tamo::Color color)
{
    graphics.unsetTexture();
    Tamo::Polygon polygon;
    polygon.setRectangle(static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.width),
                         static_cast<float>(r.height));
    polygon.setColor(color);
    graphics.drawPolygon(polygon);
}

// A card follows the pointer from where it was taken, so it does not jump under it.
class Cards {
public:
    void update(Tamo::InputMgr& input)
    {
        const int x = input.getMouseX();
        const int y = input.getMouseY();
        if (input.isMouseTriggered(Tamo::MOUSE_LEFT)) {
            taken_ = topCardAt(x, y);
            grabX_ = taken_ >= 0 ? x - cards_[taken_].x : 0;
            grabY_ = taken_ >= 0 ? y - cards_[taken_].y : 0;
        }
        if (taken_ >= 0 && input.isMousePressed(Tamo::MOUSE_LEFT)) {
            cards_[taken_].x = x - grabX_;
            cards_[taken_].y = y - grabY_;
        }
        if (input.isMouseReleased(Tamo::MOUSE_LEFT)) {
            taken_ = -1;
        }
    }

    void render(Tamo::GraphicMgr& graphics) const
    {
        for (int i = 0; i < CARD_COUNT; ++i) {
            fill(graphics, cards_[i], i == taken_ ? WHITE : COLORS[i]);
            graphics.drawString(cards_[i].x + 8, cards_[i].y + 8, NAMES[i], DARK);
        }
    }

    void reset()
    {
        for (int i = 0; i < CARD_COUNT; ++i) {
            cards_[i] = {40 + 90 * i, 200, 70, 100};
        }
    }

private:
    static constexpr int CARD_COUNT = 3;
    static constexpr Tamo::Color COLORS[CARD_COUNT] = {Tamo::Color(0xFFE06060), Tamo::Color(0xFF60C060),
                                                       Tamo::Color(0xFF6080E0)};
    static constexpr const char* NAMES[CARD_COUNT] = {"Ace", "King", "Queen"};

    // The last card drawn is on top, so it is the one taken.
    int topCardAt(int x, int y) const
    {
        for (int i = CARD_COUNT - 1; i >= 0; --i) {
            if (cards_[i].contains(x, y)) {
                return i;
            }
        }
        return -1;
    }

    Rectangle cards_[CARD_COUNT] = {{40, 200, 70, 100}, {130, 200, 70, 100}, {220, 200, 70, 100}};
    int taken_ = -1;
    int grabX_ = 0;
    int grabY_ = 0;
};

// A button acts on the release over it, as buttons on a desktop do.
struct Button {
    Rectangle area;
    const char* label;

    bool isClicked(Tamo::InputMgr& input) const
    {
        return input.isMouseReleased(Tamo::MOUSE_LEFT) && area.contains(input.getMouseX(), input.getMouseY());
    }

    void render(Tamo::GraphicMgr& graphics, Tamo::InputMgr& input) const
    {
        const bool isHovered = area.contains(input.getMouseX(), input.getMouseY());
        fill(graphics, area, isHovered ? GREY : DARK);
        graphics.drawString(area.x + 8, area.y + 8, label, WHITE);
    }
};

// Lines of a list, one notch of the wheel a line.
class ScrolledList {
public:
    void update(Tamo::InputMgr& input)
    {
        first_ -= input.getMouseWheel();
        first_ = first_ < 0 ? 0 : (first_ > LINE_COUNT - SHOWN ? LINE_COUNT - SHOWN : first_);
    }

    void render(Tamo::GraphicMgr& graphics) const
    {
        fill(graphics, AREA, DARK);
        for (int i = 0; i < SHOWN; ++i) {
            graphics.drawString(AREA.x + 8, AREA.y + 8 + 16 * i, LINES[first_ + i], WHITE);
        }
    }

private:
    static constexpr int LINE_COUNT = 10;
    static constexpr int SHOWN = 4;
    static constexpr Rectangle AREA = {400, 200, 200, 80};
    static constexpr const char* LINES[LINE_COUNT] = {"1 Mercury", "2 Venus",  "3 Earth",   "4 Mars",  "5 Jupiter",
                                                      "6 Saturn",  "7 Uranus", "8 Neptune", "9 Pluto", "10 Eris"};
    int first_ = 0;
};

// The typed characters, as many whole ones as the box holds; a right click on the box
// empties it. The built-in font draws ASCII; other characters are kept all the same.
class NameBox {
public:
    void update(Tamo::InputMgr& input)
    {
        for (const char* typed = input.getTypedText(); *typed != '\0';) {
            const std::size_t length = characterLength(typed);
            if (std::strlen(name_) + length < sizeof name_) {
                std::strncat(name_, typed, length);
            }
            typed += length;
        }
        if (input.isMouseReleased(Tamo::MOUSE_RIGHT) && AREA.contains(input.getMouseX(), input.getMouseY())) {
            name_[0] = '\0';
        }
    }

    void render(Tamo::GraphicMgr& graphics) const
    {
        graphics.drawString(40, AREA.y + 6, "Your name:", WHITE);
        fill(graphics, AREA, DARK);
        graphics.drawString(AREA.x + 8, AREA.y + 6, name_, WHITE);
    }

private:
    static constexpr Rectangle AREA = {136, 354, 200, 28};

    // The bytes of the UTF-8 character at `text`: its lead byte says how many follow.
    static std::size_t characterLength(const char* text)
    {
        const auto lead = static_cast<unsigned char>(*text);
        const std::size_t length = lead < 0xE0 ? (lead < 0xC0 ? 1 : 2) : (lead < 0xF0 ? 3 : 4);
        return strnlen(text, length);
    }

    char name_[25] = {};
};

class Table : public Tamo::Task {
public:
    Table() : Task(0, 0) {}

    void update() override
    {
        Tamo::InputMgr& input = *Tamo::System::getInstance()->getInputMgr();
        cards_.update(input);
        list_.update(input);
        name_.update(input);
        if (reset_.isClicked(input)) {
            cards_.reset();
        }
        if (pointer_.isClicked(input)) {
            input.setMouseCursorVisible(!input.isMouseCursorVisible());
        }
    }

    void render() override
    {
        Tamo::GraphicMgr& graphics = *Tamo::System::getInstance()->getGraphicMgr();
        Tamo::InputMgr& input = *Tamo::System::getInstance()->getInputMgr();
        graphics.drawString(8, 8, "Drag the cards, click a button, turn the wheel over the list,", WHITE);
        graphics.drawString(8, 24, "type a name (a right click on the box empties it).", WHITE);
        reset_.render(graphics, input);
        pointer_.render(graphics, input);
        cards_.render(graphics);
        list_.render(graphics);
        name_.render(graphics);
        // The game's own pointer, since the system's is hidden until the game shows it.
        fill(graphics, {input.getMouseX() - 2, input.getMouseY() - 2, 5, 5}, WHITE);
    }

private:
    Cards cards_;
    ScrolledList list_;
    NameBox name_;
    Button reset_{{40, 80, 120, 32}, "Deal again"};
    Button pointer_{{180, 80, 160, 32}, "System pointer"};
};

}

int main()
{
    int status = 0;
    try {
        Tamo::System* system = Tamo::System::getInstance();
        system->initialize(false, 640, 480, "Tamo example: mouse");
        system->getTaskMgr()->insert(0, new Table(), nullptr);
        system->run();
    } catch (const std::exception& error) {
        Tamo::showError(error);
        status = 1;
    }
    Tamo::System::getInstance()->deleteInstance();
    return status;
}
