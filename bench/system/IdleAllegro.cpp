// Frames that draw nothing in Allegro 5, for the CPU time of an idle frame, paced as Allegro's
// games are: a timer ticking every 16 ms into the event queue, and each tick a clear and a
// flip. A frame is noted when the wait for its tick ends.
#include "FrameRecorder.h"

#include <allegro5/allegro.h>

int main()
{
    if (!al_init()) {
        return 1;
    }
    ALLEGRO_DISPLAY* display = al_create_display(640, 480);
    ALLEGRO_TIMER* timer = al_create_timer(0.016);
    ALLEGRO_EVENT_QUEUE* queue = al_create_event_queue();
    if (display == nullptr || timer == nullptr || queue == nullptr) {
        return 1;
    }
    al_register_event_source(queue, al_get_display_event_source(display));
    al_register_event_source(queue, al_get_timer_event_source(timer));
    bench::FrameRecorder recorder(600);
    al_start_timer(timer);
    while (!recorder.isDone()) {
        ALLEGRO_EVENT event;
        al_wait_for_event(queue, &event);
        if (event.type == ALLEGRO_EVENT_TIMER) {
            recorder.mark();
            al_clear_to_color(al_map_rgb(0, 0, 0));
            al_flip_display();
        }
    }
    recorder.print("Allegro 5");
    al_destroy_event_queue(queue);
    al_destroy_timer(timer);
    al_destroy_display(display);
}
