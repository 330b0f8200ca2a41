// The floor of the frame loop: SDL 1.2 alone running the same loop (events, a clear and a
// swap, the fixed 1 ms delay and the wait for the rest of 16 ms) in a window of the same size.
// With "lean" it makes the window as Tamo does: no depth buffer, no sdl12-compat scaling.
// A frame is noted where its polling begins, as the empty game notes its frames.
#include "FrameRecorder.h"

#include <GL/gl.h>
#include <SDL.h>

#include <cstdlib>
#include <cstring>

int main(int argc, char** argv)
{
    const bool isLean = argc > 1 && std::strcmp(argv[1], "lean") == 0;
    if (isLean) {
        setenv("SDL12COMPAT_OPENGL_SCALING", "0", 0);
    }
    if (SDL_Init(SDL_INIT_VIDEO) < 0) {
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    if (isLean) {
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    }
    if (SDL_SetVideoMode(640, 480, 0, SDL_OPENGL) == nullptr) {
        return 1;
    }
    bench::FrameRecorder recorder(600);
    SDL_Event event;
    while (!recorder.isDone()) {
        recorder.mark();
        while (SDL_PollEvent(&event) != 0) {}
        const Uint32 start = SDL_GetTicks();
        glClear(GL_COLOR_BUFFER_BIT);
        SDL_GL_SwapBuffers();
        SDL_Delay(1);
        const Sint32 rest = static_cast<Sint32>(16u - (SDL_GetTicks() - start));
        const Uint32 waitStart = SDL_GetTicks();
        while (rest > 0 && SDL_GetTicks() - waitStart < static_cast<Uint32>(rest)) {
            SDL_Delay(1);
        }
    }
    recorder.print(isLean ? "bare SDL 1.2, lean window" : "bare SDL 1.2, SDL's defaults");
    SDL_Quit();
}
