// Particles: a fountain of 20,000 additive sparks in one sprite batch, moved in place every
// frame and drawn in one call; a panel whose scrolling lines are clipped to it; and a minimap
// drawn into a texture, then drawn on the screen like any other. Run it beside spark.png.
// Copy this example freely, whole or in part, without any condition (CC0 1.0).
#include <Tamo/GraphicMgr.h>
#include <Tamo/Polygon.h>
#include <Tamo/Sprite.h>
#include <Tamo/System.h>
#include <Tamo/Task.h>
#include <Tamo/TaskMgr.h>

#include <cstdint>
#include <exception>
#include <vector>

namespace {

constexpr int SCREEN_WIDTH = 640;
constexpr int SCREEN_HEIGHT = 480;
constexpr int SPARK_TEXTURE = 1;
constexpr int MINIMAP_TEXTURE = 2;
constexpr int SPARKS = 1;
constexpr int SPARK_COUNT = 20000;
constexpr int LIFETIME = 120;  // frames
constexpr float GRAVITY = 0.05f;
constexpr float EMITTER_X = 220.0f;
constexpr float EMITTER_Y = 420.0f;
constexpr int MINIMAP_SCALE = 4;
constexpr int MINIMAP_WIDTH = SCREEN_WIDTH / MINIMAP_SCALE;
constexpr int MINIMAP_HEIGHT = SCREEN_HEIGHT / MINIMAP_SCALE;

// The same sparks in every run, so that a frame can be compared with a picture.
class Random {
public:
    float next()
    {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<float>(state_ >> 8) / 16777216.0f;
    }

private:
    std::uint32_t state_ = 12345u;
};

struct Spark {
    float velocityX;
    float velocityY;
    int age;  // frames, staggered so that the fountain is full from the start
};

Tamo::Color sparkColor(Random& random)
{
    const auto channel = [&random](float low) {
        return static_cast<std::uint32_t>((low + (1.0f - low) * random.next()) * 255.0f);
    };
    return Tamo::Color(0x60000000u | channel(0.8f) << 16 | channel(0.3f) << 8 | channel(0.1f));
}

class Fountain : public Tamo::Task {
public:
    explicit Fountain(bool hasMinimap) : Task(0, 0), hasMinimap_(hasMinimap)
    {
        Tamo::GraphicMgr* graphics = Tamo::System::getInstance()->getGraphicMgr();
        graphics->createSpriteBatch(SPARKS, SPARK_TEXTURE, SPARK_COUNT);
        Random random;
        sparks_.reserve(SPARK_COUNT);
        Tamo::Sprite sprite;
        sprite.origin = Tamo::Vector2f(4.0f, 4.0f);
        for (int i = 0; i < SPARK_COUNT; ++i) {
            sparks_.push_back({(random.next() - 0.5f) * 3.0f, -2.5f - random.next() * 3.0f, i % LIFETIME});
            sprite.color = sparkColor(random);
            graphics->setBatchSprite(SPARKS, i, sprite);
        }
    }

    // Each spark flies from the emitter along its parabola and starts again at its end.
    void update() override
    {
        Tamo::GraphicMgr* graphics = Tamo::System::getInstance()->getGraphicMgr();
        for (std::size_t i = 0; i < sparks_.size(); ++i) {
            Spark& spark = sparks_[i];
            spark.age = (spark.age + 1) % LIFETIME;
            const float t = static_cast<float>(spark.age);
            graphics->moveBatchSprite(SPARKS, static_cast<int>(i),
                                      Tamo::Vector2f(EMITTER_X + spark.velocityX * t,
                                                     EMITTER_Y + spark.velocityY * t + 0.5f * GRAVITY * t * t));
        }
    }

    void render() override
    {
        Tamo::GraphicMgr* graphics = Tamo::System::getInstance()->getGraphicMgr();
        graphics->holdDrawing(true);
        graphics->setBlendMode(Tamo::BlendMode::ADDITIVE);
        graphics->drawSpriteBatch(SPARKS);
        graphics->setBlendMode(Tamo::BlendMode::ALPHA);
        drawPanel(*graphics);
        if (hasMinimap_) {
            drawMinimap(*graphics);
        }
        graphics->holdDrawing(false);
    }

private:
    // Lines scroll up through the panel; the clip cuts them at its edges.
    static void drawPanel(Tamo::GraphicMgr& graphics)
    {
        constexpr int LEFT = 440;
        constexpr int TOP = 20;
        constexpr int WIDTH = 180;
        constexpr int HEIGHT = 160;
        constexpr int LINE_HEIGHT = 20;
        constexpr int LINES = 24;
        graphics.unsetTexture();
        Tamo::Polygon panel;
        panel.setRectangle(LEFT - 2, TOP - 2, WIDTH + 4, HEIGHT + 4);
        panel.setColor(Tamo::Color(0xFF8090A0));
        graphics.drawPolygon(panel);
        panel.setRectangle(LEFT, TOP, WIDTH, HEIGHT);
        panel.setColor(Tamo::Color(0xFF101820));
        graphics.drawPolygon(panel);
        const int scroll = Tamo::System::getInstance()->getFrameCount() % (LINES * LINE_HEIGHT);
        graphics.pushClip(LEFT, TOP, WIDTH, HEIGHT);
        for (int line = 0; line < LINES; ++line) {
            char text[] = "Spark field 00";
            text[12] = static_cast<char>('0' + line / 10);
            text[13] = static_cast<char>('0' + line % 10);
            graphics.drawString(LEFT + 8, TOP + HEIGHT - scroll + line * LINE_HEIGHT, text, Tamo::Color(0xFFE0E8F0));
        }
        graphics.popClip();
    }

    // Every tenth spark as a dot a quarter of its place, drawn into the minimap's texture,
    // and the texture on the screen below the panel.
    void drawMinimap(Tamo::GraphicMgr& graphics) const
    {
        graphics.beginRenderTexture(MINIMAP_TEXTURE);
        graphics.unsetTexture();
        graphics.setBlendMode(Tamo::BlendMode::REPLACE);
        Tamo::Polygon dot;
        dot.setRectangle(0, 0, MINIMAP_WIDTH, MINIMAP_HEIGHT);
        dot.setColor(Tamo::Color(0xE0182030));
        graphics.drawPolygon(dot);
        dot.setColor(Tamo::Color(0xFFFFC040));
        for (std::size_t i = 0; i < sparks_.size(); i += 10) {
            const Spark& spark = sparks_[i];
            const float t = static_cast<float>(spark.age);
            const float x = EMITTER_X + spark.velocityX * t;
            const float y = EMITTER_Y + spark.velocityY * t + 0.5f * GRAVITY * t * t;
            dot.setRectangle(static_cast<int>(x) / MINIMAP_SCALE, static_cast<int>(y) / MINIMAP_SCALE, 1, 1);
            graphics.drawPolygon(dot);
        }
        graphics.endRenderTexture();
        Tamo::Sprite minimap;
        minimap.texture = MINIMAP_TEXTURE;
        minimap.position = Tamo::Vector2f(470.0f, 220.0f);
        graphics.drawSprite(minimap);
        graphics.drawString(470, 204, "Minimap", Tamo::Color(0xFFE0E8F0));
    }

    std::vector<Spark> sparks_;
    bool hasMinimap_;
};

}

int main()
{
    int status = 0;
    try {
        Tamo::System* system = Tamo::System::getInstance();
        system->initialize(false, SCREEN_WIDTH, SCREEN_HEIGHT, "Tamo example: particles");
        Tamo::GraphicMgr* graphics = system->getGraphicMgr();
        graphics->setClearColor(Tamo::Color(0xFF000008));
        graphics->loadTexture(SPARK_TEXTURE, "spark.png");
        // Where the GL cannot draw into textures, the game runs without its minimap.
        const bool hasMinimap = graphics->createRenderTexture(MINIMAP_TEXTURE, MINIMAP_WIDTH, MINIMAP_HEIGHT);
        system->getTaskMgr()->insert(0, new Fountain(hasMinimap), nullptr);
        system->run();
    } catch (const std::exception& error) {
        Tamo::showError(error);
        status = 1;
    }
    Tamo::System::getInstance()->deleteInstance();
    return status;
}
