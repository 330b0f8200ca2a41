#include "AllegroPeer.h"

#include <allegro5/allegro.h>
#include <allegro5/allegro_image.h>

namespace bench {

namespace {

// Held, Allegro gathers the regions of one bitmap into a single draw, done at the release.
void drawHeld(ALLEGRO_BITMAP* sheet, const std::vector<Sprite>& sprites)
{
    al_hold_bitmap_drawing(true);
    for (const Sprite& s : sprites) {
        al_draw_bitmap_region(sheet, static_cast<float>(s.u), static_cast<float>(s.v), SPRITE_SIZE, SPRITE_SIZE, s.x,
                              s.y, 0);
    }
    al_hold_bitmap_drawing(false);
}

}

// Draws the shared sprites through Allegro and times them with medianSpriteMs. On any failed step
// it returns false and leaves figures as they were.
bool measureAllegro(SpriteMs& figures)
{
    if (!al_init() || !al_init_image_addon()) {
        return false;
    }
    al_set_new_display_flags(ALLEGRO_OPENGL);  // the GL that batchMs finishes
    ALLEGRO_DISPLAY* display = al_create_display(SCREEN_WIDTH, SCREEN_HEIGHT);
    // Loaded only once the display exists: without a current display Allegro makes memory bitmaps,
    // which are drawn in software.
    ALLEGRO_BITMAP* sheets[2] = {al_load_bitmap(SHEETS[0]), al_load_bitmap(SHEETS[1])};
    if (display == nullptr || sheets[0] == nullptr || sheets[1] == nullptr) {
        return false;
    }
    std::vector<std::vector<Sprite>> sprites;
    for (int count : SPRITE_COUNTS) {
        sprites.push_back(makeSprites(count));
    }
    // The count passed in is an index, 0 or 1, into the two sprite lists, not a number of sprites.
    figures = medianSpriteMs([&](int sheet, int count) { drawHeld(sheets[sheet], sprites[count]); });
    return true;
}

}
