// A text field: a line of UTF-8 edited with the keys (Backspace, Delete, the arrows, Home and
// End, each repeating while held), typed text, the clipboard (Ctrl+C copies the line, Ctrl+V
// pastes at the caret) and the text an input method composes, shown underlined at the caret
// until it is committed. The caret's place is the width of the text before it.
#include <Tamo/GraphicMgr.h>
#include <Tamo/InputMgr.h>
#include <Tamo/Polygon.h>
#include <Tamo/System.h>
#include <Tamo/Task.h>
#include <Tamo/TaskMgr.h>

#include <exception>
#include <string>

namespace {

constexpr int FONT = 1;
constexpr int FIELD_X = 40;
constexpr int FIELD_Y = 200;
constexpr int FIELD_WIDTH = 560;
constexpr int LINE_HEIGHT = 32;

bool isContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0u) == 0x80u; }

// The start of the character before `at`, and the end of the one from `at`.
std::size_t previousCharacter(const std::string& text, std::size_t at)
{
    while (at > 0 && isContinuationByte(text[--at])) {}
    return at;
}

std::size_t nextCharacter(const std::string& text, std::size_t at)
{
    while (at < text.size() && isContinuationByte(text[++at])) {}
    return at;
}

// The clipboard may hold several lines; the field keeps one.
std::string oneLine(std::string text)
{
    for (char& byte : text) {
        if (byte == '\n' || byte == '\r' || byte == '\t') {
            byte = ' ';
        }
    }
    return text;
}

class TextField : public Tamo::Task {
public:
    TextField() : Task(0, 0), text_("Zoé 日本"), caret_(text_.size()) {}

    void update() override
    {
        Tamo::InputMgr* input = Tamo::System::getInstance()->getInputMgr();
        if (isControlHeld(*input)) {
            useClipboard(*input);
        } else {
            edit(*input);
        }
        insert(input->getTypedText());
    }

    void render() override
    {
        Tamo::GraphicMgr* graphics = Tamo::System::getInstance()->getGraphicMgr();
        Tamo::InputMgr* input = Tamo::System::getInstance()->getInputMgr();
        fill(*graphics, FIELD_X - 8, FIELD_Y - 4, FIELD_WIDTH + 16, LINE_HEIGHT + 8, Tamo::Color(0xFF203050));
        const std::string before = text_.substr(0, caret_);
        const std::string composing = input->getComposingText();
        const int caretX = FIELD_X + widthOf(*graphics, before);
        const int composingWidth = widthOf(*graphics, composing);
        graphics->drawText(FONT, FIELD_X, FIELD_Y, before.c_str(), Tamo::Color());
        graphics->drawText(FONT, static_cast<float>(caretX), FIELD_Y, composing.c_str(), Tamo::Color(0xFFFFE080));
        graphics->drawText(FONT, static_cast<float>(caretX + composingWidth), FIELD_Y, text_.c_str() + caret_,
                           Tamo::Color());
        if (!composing.empty()) {
            fill(*graphics, caretX, FIELD_Y + LINE_HEIGHT - 2, composingWidth, 2, Tamo::Color(0xFFFFE080));
        }
        // The caret blinks, and stands at the input method's cursor while it composes.
        const int cursorX = caretX + widthOf(*graphics, composing.substr(0, input->getComposingCursor()));
        if (Tamo::System::getInstance()->getFrameCount() / 30 % 2 == 0) {
            fill(*graphics, cursorX, FIELD_Y, 2, LINE_HEIGHT, Tamo::Color());
        }
        input->setTextInputArea(cursorX, FIELD_Y, 2, LINE_HEIGHT);
        graphics->drawText(FONT, FIELD_X, FIELD_Y + 80, "Ctrl+C copies the line, Ctrl+V pastes.",
                           Tamo::Color(0xFF9090A0));
    }

private:
    static bool isControlHeld(Tamo::InputMgr& input)
    {
        return input.isPressed(Tamo::K_LCTRL) || input.isPressed(Tamo::K_RCTRL);
    }

    // A press, or the system's repeat while the key is held.
    static bool isStruck(Tamo::InputMgr& input, int key) { return input.isTriggered(key) || input.isRepeated(key); }

    static int widthOf(Tamo::GraphicMgr& graphics, const std::string& text)
    {
        return graphics.measureText(FONT, text.c_str(), 0).x;
    }

    static void fill(Tamo::GraphicMgr& graphics, int x, int y, int width, int height, Tamo::Color color)
    {
        Tamo::Polygon rectangle;
        rectangle.setRectangle(x, y, width, height);
        rectangle.setColor(color);
        graphics.unsetTexture();
        graphics.drawPolygon(rectangle);
    }

    void edit(Tamo::InputMgr& input)
    {
        if (isStruck(input, Tamo::K_BACKSPACE) && caret_ > 0) {
            const std::size_t start = previousCharacter(text_, caret_);
            text_.erase(start, caret_ - start);
            caret_ = start;
        }
        if (isStruck(input, Tamo::K_DELETE) && caret_ < text_.size()) {
            text_.erase(caret_, nextCharacter(text_, caret_) - caret_);
        }
        if (isStruck(input, Tamo::K_LEFT)) {
            caret_ = previousCharacter(text_, caret_);
        }
        if (isStruck(input, Tamo::K_RIGHT)) {
            caret_ = nextCharacter(text_, caret_);
        }
        if (input.isTriggered(Tamo::K_HOME)) {
            caret_ = 0;
        }
        if (input.isTriggered(Tamo::K_END)) {
            caret_ = text_.size();
        }
    }

    void useClipboard(Tamo::InputMgr& input)
    {
        if (input.isTriggered(Tamo::K_C)) {
            input.setClipboardText(text_.c_str());
        }
        if (isStruck(input, Tamo::K_V)) {
            insert(oneLine(input.getClipboardText()));
        }
    }

    void insert(const std::string& text)
    {
        text_.insert(caret_, text);
        caret_ += text.size();
    }

    std::string text_;
    // In bytes, at the start of a character.
    std::size_t caret_;
};

}

int main()
{
    int status = 0;
    try {
        Tamo::System* system = Tamo::System::getInstance();
        system->initialize(false, 640, 480, "Tamo example: text field");
        // The system's own sans-serif; what it lacks comes from fallback.
        system->getGraphicMgr()->loadFont(FONT, "sans-serif", 24);
        system->getTaskMgr()->insert(0, new TextField(), nullptr);
        system->run();
    } catch (const std::exception& error) {
        Tamo::showError(error);
        status = 1;
    }
    Tamo::System::getInstance()->deleteInstance();
    return status;
}
