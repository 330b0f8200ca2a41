#ifndef TAMO_TESTS_FAKES_FAKESDL2_H
#define TAMO_TESTS_FAKES_FAKESDL2_H

#include <string>

namespace fake {

// The SDL2 beneath sdl12-compat, as far as the library reaches it: a shared library that the
// library finds where it looks for the SDL2 already loaded (FakeSdl2Loader.cpp), with its
// event watches, text input, input method area and clipboard. Its events go to the watches
// at once.
struct Sdl2 {
    bool isTextInputOn = false;
    int areaX = 0, areaY = 0, areaWidth = 0, areaHeight = 0;
    std::string clipboard;
    int watchCount = 0;
};

Sdl2& sdl2();
// SDL_TEXTEDITING: the text being composed and its cursor, in characters.
void sendTextEditing(const char* utf8, int cursor);
// SDL_KEYDOWN of a key's repeat.
void sendKeyRepeat();
// SDL_TEXTINPUT.
void sendTextInput(const char* utf8);

}

#endif
