// The close benchmark's game in Allegro 5, with its audio installed as in the start-up's: a
// window that draws nothing on a 16 ms timer until ESC, then the end.
#include <allegro5/allegro.h>
#include <allegro5/allegro_audio.h>

namespace {

void runUntilEscape(ALLEGRO_DISPLAY* display, ALLEGRO_TIMER* timer, ALLEGRO_EVENT_QUEUE* queue)
{
    al_register_event_source(queue, al_get_display_event_source(display));
    al_register_event_source(queue, al_get_keyboard_event_source());
    al_register_event_source(queue, al_get_timer_event_source(timer));
    al_start_timer(timer);
    for (;;) {
        ALLEGRO_EVENT event;
        al_wait_for_event(queue, &event);
        if (event.type == ALLEGRO_EVENT_KEY_DOWN && event.keyboard.keycode == ALLEGRO_KEY_ESCAPE) {
            return;
        }
        if (event.type == ALLEGRO_EVENT_TIMER) {
            al_clear_to_color(al_map_rgb(0, 0, 0));
            al_flip_display();
        }
    }
}

}

int main()
{
    if (!al_init() || !al_install_keyboard()) {
        return 1;
    }
    // OpenAL Soft's null output where there is no sound server (ALSOFT_DRIVERS=null).
    al_set_config_value(al_get_system_config(), "audio", "driver", "openal");
    if (al_install_audio()) {
        al_reserve_samples(1);
    }
    al_set_new_window_title("tamo close");
    ALLEGRO_DISPLAY* display = al_create_display(320, 240);
    ALLEGRO_TIMER* timer = al_create_timer(0.016);
    ALLEGRO_EVENT_QUEUE* queue = al_create_event_queue();
    if (display == nullptr || timer == nullptr || queue == nullptr) {
        return 1;
    }
    runUntilEscape(display, timer, queue);
    al_destroy_event_queue(queue);
    al_destroy_timer(timer);
    al_destroy_display(display);
    al_uninstall_audio();
}
