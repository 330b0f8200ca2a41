// The floor of the frame loop: SDL 1.2 alone running the same loop (events, a clear and a
// swap, the fixed 1 ms delay and the wait for the rest of 16 ms) in a window of the same size.
#include "FrameRecorder.h"

#include <GL/gl.h>
#include <SDL.h>

int main()
{
    if (SDL_Init(SDL_INIT_VIDEO) < 0) {
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    if (SDL_SetVideoMode(640, 480, 0, SDL_OPENGL) == nullptr) {
        return 1;
    }
    bench::FrameRecorder recorder(600);
    SDL_Event event;
    while (!recorder.isDone()) {
        while (SDL_PollEvent(&event) != 0) {
        }
        const Uint32 start = SDL_GetTicks();
        recorder.mark();
        glClear(GL_COLOR_BUFFER_BIT);
        SDL_GL_SwapBuffers();
        SDL_Delay(1);
        const Sint32 rest = static_cast<Sint32>(16u - (SDL_GetTicks() - start));
        const Uint32 waitStart = SDL_GetTicks();
        while (rest > 0 && SDL_GetTicks() - waitStart < static_cast<Uint32>(rest)) {
            SDL_Delay(1);
        }
    }
    recorder.print("bare SDL 1.2");
    SDL_Quit();
}
