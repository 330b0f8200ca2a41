// A game that loads the fonts that "fonts.txt" in its directory names, one file or pattern a
// line, and then draws a few frames of text in each, as tamo-pack's short run sees a game's.
#include <Tamo/GraphicMgr.h>
#include <Tamo/System.h>
#include <Tamo/Task.h>
#include <Tamo/TaskMgr.h>

#include <exception>
#include <fstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> readFonts()
{
    std::vector<std::string> fonts;
    std::ifstream file("fonts.txt");
    std::string font;
    while (std::getline(file, font)) {
        fonts.push_back(font);
    }
    return fonts;
}

class Lines : public Tamo::Task {
public:
    explicit Lines(int count) : Task(0, NOT_INSERT_), count_(count) {}

    void update() override
    {
        for (int id = 1; id <= count_; ++id) {
            Tamo::System::getInstance()->getGraphicMgr()->drawText(id, 10, static_cast<float>(20 * id), "Fonts",
                                                                   Tamo::Color());
        }
    }

private:
    int count_;
};

}

int main()
{
    int status = 0;
    try {
        Tamo::System* system = Tamo::System::getInstance();
        system->initialize(false, 320, 240, "Tamo test: fonts");
        int id = 0;
        for (const std::string& font : readFonts()) {
            if (!system->getGraphicMgr()->loadFont(++id, font.c_str(), 16)) {
                status = 1;
            }
        }
        // The task manager owns its tasks.
        system->getTaskMgr()->insert(0, new Lines(id), nullptr);
        system->run();
    } catch (const std::exception& error) {
        Tamo::showError(error);
        status = 1;
    }
    Tamo::System::getInstance()->deleteInstance();
    return status;
}
