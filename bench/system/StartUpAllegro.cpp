// The same start-up in Allegro 5, with its audio as a game that plays sounds installs it: a
// 640 x 480 window, the PNG loaded into a bitmap, one frame drawn and flipped, and the end.
#include "StartUpMark.h"

#include <allegro5/allegro.h>
#include <allegro5/allegro_audio.h>
#include <allegro5/allegro_image.h>

namespace {

// Where there is no sound server, OpenAL Soft plays to its null output (ALSOFT_DRIVERS=null),
// as LÖVE's OpenAL does and Tamo's SDL to its dummy driver; Allegro would look for PulseAudio.
void installAudio()
{
    al_set_config_value(al_get_system_config(), "audio", "driver", "openal");
    if (al_install_audio()) {
        al_reserve_samples(1);
    }
}

bool showOneFrame(const bench::StartUpMarks& marks)
{
    installAudio();
    ALLEGRO_DISPLAY* display = al_create_display(640, 480);
    if (display == nullptr) {
        return false;
    }
    marks.mark();
    ALLEGRO_BITMAP* sheet = al_init_image_addon() ? al_load_bitmap(bench::STARTUP_IMAGE) : nullptr;
    if (sheet == nullptr) {
        return false;
    }
    marks.mark();
    al_clear_to_color(al_map_rgb(0, 0, 0));
    al_draw_bitmap(sheet, 0, 0, 0);
    al_flip_display();
    marks.mark();
    al_destroy_bitmap(sheet);
    al_destroy_display(display);
    al_uninstall_audio();
    return true;
}

}

int main(int argc, char** argv)
{
    const bench::StartUpMarks marks(argc, argv);
    if (!al_init() || !showOneFrame(marks)) {
        return 1;
    }
    al_uninstall_system();
    marks.mark();
    return 0;
}
