#include "LovePeer.h"

#include "PeerProcess.h"

#include <fstream>
#include <sstream>

namespace bench {

namespace {

// The file the script reads, and the word that begins the line of figures it prints.
constexpr char SCENE[] = "scene.txt";
constexpr char FIGURES[] = "figures";

bool readInto(std::istream& in, SpriteMs& figures)
{
    for (auto& sheet : figures.ms) {
        for (double& ms : sheet) {
            in >> ms;
        }
    }
    return static_cast<bool>(in);
}

}

// One number or name after another, in the order the script reads them: the screen, the
// batches of each way, the sheets, then for each sprite count the count and every sprite's
// place and texels.
bool writeLoveScene()
{
    std::ofstream scene(SCENE);
    scene << SCREEN_WIDTH << ' ' << SCREEN_HEIGHT << ' ' << SPRITE_SIZE << ' ' << BATCHES << '\n';
    scene << SHEETS[0] << ' ' << SHEETS[1] << '\n';
    for (int count : SPRITE_COUNTS) {
        scene << count << '\n';
        for (const Sprite& s : makeSprites(count)) {
            scene << s.x << ' ' << s.y << ' ' << s.u << ' ' << s.v << '\n';
        }
    }
    return static_cast<bool>(scene);
}

std::optional<LoveFigures> measureLove(const std::string& program, const std::string& scriptDirectory)
{
    const std::optional<std::string> output = outputOf({program, scriptDirectory, "draw"});
    if (!output) {
        return std::nullopt;
    }
    std::istringstream lines(*output);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string word;
        LoveFigures figures{};
        if (words >> word && word == FIGURES && readInto(words, figures.autoBatched)
            && readInto(words, figures.spriteBatch)) {
            return figures;
        }
    }
    return std::nullopt;
}

}
