/*
 * Gives the X11 socket descriptor of an SDL window, or -1 for a null window, a failed lookup or
 * another video system.
 */
#include "runtime/display/DisplayConnection.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace dvk {

int displayConnection(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    // SDL_GetWindowWMInfo reads this version, so it must be set first.
    SDL_VERSION(&info.version);
    if (window && SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11)
        return ConnectionNumber(info.info.x11.display);
#else
    (void)window;
#endif
    return -1;
}

}  // namespace dvk
