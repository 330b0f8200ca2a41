// Text in the web build, which has no font engine: a font never loads, and font 0 lays text
// out in the built-in font's cells, wrapped after spaces. The page ends with status 0 only
// when every case holds; each one that does not is printed.
#include <Tamo/GraphicMgr.h>
#include <Tamo/System.h>

#include <cstdio>
#include <exception>

namespace {

struct MeasureCase {
    const char* text;
    int wrapWidth;
    int width;
    int height;
};

// The cells are 8 x 16 pixels; a character that they lack takes the cell of '?'.
constexpr MeasureCase MEASURE_CASES[] = {
    {"Hello world", 0, 88, 16}, {"Hello world", 48, 40, 32}, {"Hello\nworld!", 0, 48, 32},
    {"caf\xC3\xA9", 0, 32, 16}, {"abcdefgh", 24, 24, 48},    {"", 0, 0, 0},
};

int countFailures(Tamo::GraphicMgr& graphics)
{
    int failures = 0;
    if (graphics.loadFont(1, "DejaVuSans.ttf", 16)) {
        std::printf("a font loaded without a font engine\n");
        ++failures;
    }
    for (const MeasureCase& test : MEASURE_CASES) {
        const Tamo::Vector2i size = graphics.measureText(0, test.text, test.wrapWidth);
        if (size.x != test.width || size.y != test.height) {
            std::printf("\"%s\" wrapped at %d: %d x %d, not %d x %d\n", test.text, test.wrapWidth, size.x, size.y,
                        test.width, test.height);
            ++failures;
        }
    }
    return failures;
}

}

int main()
{
    int status = 1;
    try {
        Tamo::System* system = Tamo::System::getInstance();
        system->initialize(false, 320, 240, "Tamo test: text");
        status = countFailures(*system->getGraphicMgr()) == 0 ? 0 : 1;
    } catch (const std::exception& error) {
        Tamo::showError(error);
    }
    Tamo::System::getInstance()->deleteInstance();
    return status;
}
