#ifndef TAMO_IMPL_GRAPHICS_VIDEOMODE_H
#define TAMO_IMPL_GRAPHICS_VIDEOMODE_H

#include <cstdint>

namespace Tamo::VideoMode {

// Before the first mode: throws the screen's EnvironmentError when SDL chose a video driver
// that nobody sees, which the user did not ask for.
void refuseUnseenDriver();

// The window's mode, SDL_SetVideoMode's flags and all; false when it cannot be set (SDL's
// error says why). The browser's SDL sizes the canvas and ignores SDL_FULLSCREEN, so the web
// build asks the page for the browser's full screen, which the browser grants only while it
// handles a player's key press or click (web/tamo-library.js).
bool set(int width, int height, int bitsPerPixel, std::uint32_t flags);

// Whether this frame switches between window and full screen: at F11 on the desktop; on the
// web once the page has entered or left the browser's full screen (at F11, at Escape or by the
// browser's own controls), so that the game's flag and its setting follow the page.
bool isSwitchDue(bool isF11Triggered, bool isFullScreen);

// Takes the window off the screen or puts it back, leaving its GL context and mode as they
// are; where the platform cannot, the window stays until the video ends.
void setWindowShown(bool isShown);

}

#endif
