#pragma once
// The socket through which a window's events arrive from the display server,
// so that the loop can sleep on it. Kept apart because the X11 headers define
// names that clash with ours.

struct SDL_Window;

namespace dvk {

// The descriptor, or -1 when the video driver has none to give.
int displayConnection(SDL_Window* window);

}  // namespace dvk
