// Text: an outlined title in a large font, a right-aligned score, a translated menu, a
// player's name in gold and a word in bold inside a sentence, and a Japanese dialogue box that wraps and types
// itself out letter by letter. Fonts are loaded from files shipped with the
// game, so that every machine draws the same letters; "sans-serif" or "Noto Sans CJK JP"
// would take whatever the player's system has.
#include <Tamo/GraphicMgr.h>
#include <Tamo/Polygon.h>
#include <Tamo/System.h>
#include <Tamo/Task.h>
#include <Tamo/TaskMgr.h>

#include <exception>
#include <string>

namespace {

constexpr int TITLE = 1;
constexpr int LATIN = 2;
constexpr int JAPANESE = 3;
constexpr int LATIN_BOLD = 4;
constexpr int BOX_WIDTH = 560;
const char* const DIALOGUE = "勇者よ、王様の城へ旅をはじめるのだ！剣をもって、村のみんなをまもってくれ。";
const char* const MENU[][2] = {{"はじめる", "Start"}, {"つづき", "Continue"}, {"せってい", "Options"}};
const std::string PLAYER = "Aiko";

// The first `count` characters of UTF-8 text: a character is a lead byte and the continuation
// bytes (10xxxxxx) after it, and the text is never cut between them.
std::string firstCharacters(const char* text, unsigned count)
{
    std::size_t end = 0;
    for (unsigned seen = 0; text[end] != '\0'; ++end) {
        if ((text[end] & 0xC0) != 0x80 && seen++ == count) {
            break;
        }
    }
    return std::string(text, end);
}

class TitleScreen : public Tamo::Task {
public:
    TitleScreen() : Task(0, 0) {}

    void update() override {}

    void render() override
    {
        Tamo::GraphicMgr* graphics = Tamo::System::getInstance()->getGraphicMgr();
        const unsigned frame = Tamo::System::getInstance()->getFrameCount();
        Tamo::GraphicMgr::TextBoxStyle title;
        title.align = Tamo::GraphicMgr::TextAlign::CENTRE;
        title.outlineWidth = 3;
        title.outlineColor = Tamo::Color(0xFFB03010);
        title.shadowX = title.shadowY = 4;
        title.shadowColor = Tamo::Color(0x80000000);
        graphics->drawStyledTextBox(TITLE, 0, 40, 640, "Tamo Quest", Tamo::Color(0xFFFFD060), title);
        // The score's right edge stays put as its digits grow.
        Tamo::GraphicMgr::TextBoxStyle scoreColumn;
        scoreColumn.align = Tamo::GraphicMgr::TextAlign::RIGHT;
        const std::string score = "Score " + std::to_string(frame * 10);
        graphics->drawStyledTextBox(LATIN, 432, 8, 200, score.c_str(), Tamo::Color(), scoreColumn);
        for (int i = 0; i < 3; ++i) {
            const Tamo::Color color(i == 0 ? 0xFFFFFFFF : 0xFF9090A0);
            graphics->drawText(JAPANESE, 240, 150 + 36 * i, MENU[i][0], color);
            graphics->drawText(LATIN, 360, 150 + 36 * i, MENU[i][1], color);
        }
        drawGreeting(*graphics);
        drawDialogue(*graphics, frame / 2);
    }

private:
    // The player's name, which came from the player, is a span of its own: the text itself is
    // never read as markup. The king's word is in the bold font of the same size.
    static void drawGreeting(Tamo::GraphicMgr& graphics)
    {
        const std::string before = "Welcome back, ";
        const std::string between = "! The king ";
        const std::string bold = "awaits";
        const std::string greeting = before + PLAYER + between + bold + " you.";
        const Tamo::GraphicMgr::TextSpan spans[] = {{static_cast<int>(before.size()), Tamo::Color()},
                                                    {static_cast<int>(PLAYER.size()), Tamo::Color(0xFFFFC030)},
                                                    {static_cast<int>(between.size()), Tamo::Color()},
                                                    {static_cast<int>(bold.size()), Tamo::Color(), LATIN_BOLD}};
        graphics.drawSpannedTextBox(LATIN, 40, 280, BOX_WIDTH, greeting.c_str(), Tamo::Color(), spans, 4,
                                    Tamo::GraphicMgr::TextBoxStyle());
    }

    static void drawDialogue(Tamo::GraphicMgr& graphics, unsigned shown)
    {
        // The box's height comes from the whole text, so that it does not grow as it types.
        const int height = graphics.measureText(JAPANESE, DIALOGUE, BOX_WIDTH).y;
        Tamo::Polygon box;
        box.setRectangle(24, 330, BOX_WIDTH + 32, height + 32);
        box.setColor(Tamo::Color(0xC0102040));
        graphics.unsetTexture();
        graphics.drawPolygon(box);
        const std::string typed = firstCharacters(DIALOGUE, shown);
        graphics.drawTextBox(JAPANESE, 40, 346, BOX_WIDTH, typed.c_str(), Tamo::Color());
    }
};

}

int main()
{
    int status = 0;
    try {
        Tamo::System* system = Tamo::System::getInstance();
        system->initialize(false, 640, 480, "Tamo example: text");
        Tamo::GraphicMgr* graphics = system->getGraphicMgr();
        // A font that does not load leaves one line on standard error and draws nothing.
        graphics->loadFont(TITLE, "TitleSans.ttf", 64);
        graphics->loadFont(LATIN, "TitleSans.ttf", 22);
        graphics->loadFont(LATIN_BOLD, "TitleSansBold.ttf", 22);
        graphics->loadFont(JAPANESE, "DialogueGothic.ttf", 28);
        system->getTaskMgr()->insert(0, new TitleScreen(), nullptr);
        system->run();
    } catch (const std::exception& error) {
        Tamo::showError(error);
        status = 1;
    }
    Tamo::System::getInstance()->deleteInstance();
    return status;
}
