/*
 * Opens an SDL window, shows finished frames in it and passes its input on to a Stage. open()
 * settles on either a renderer with a streaming texture or direct copies into the window's own
 * surface, and present() and screenshot() follow that choice. pump() drains the event queue and
 * sets lost_ when the window's content can no longer be relied on, which makes the next present()
 * send the whole frame. addWaits() tells the main loop what may end its sleep between two pumps.
 */
#include "runtime/display/Window.h"

#include <SDL.h>
#include <poll.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "runtime/Log.h"
#include "runtime/MainLoop.h"
#include "runtime/display/DisplayConnection.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/KeyboardEvent.h"
#include "runtime/display/Stage.h"

namespace dvk {

// Owns the SDL handles. After a successful open() either renderer is set or direct is true, not
// both. The destructor copes with a half-finished open() and goes from dependents to owners: the
// texture before its renderer, the renderer before its window, and the video reference last.
struct Window::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    SDL_Cursor* arrow = nullptr;
    SDL_Cursor* hand = nullptr;
    // Size of the current texture; a frame of another size makes present() create a new one.
    int texW = 0, texH = 0;
    // At -1 addWaits() falls back to waking up at intervals.
    int connection = -1;  // the display server's socket, when known
    // SDL's software renderer draws into the window's own surface, which
    // keeps its pixels between presents: a frame copies only what changed.
    bool keepsPixels = false;
    // Without graphics hardware the frame is copied straight into the
    // window's own surface (no renderer, no texture between them), and only
    // the changed rectangles go to the display server.
    bool direct = false;
    // Owned by SDL and only compared, never read through. Null makes the next direct frame go out
    // whole.
    SDL_Surface* shown = nullptr;  // the window surface the last frame went to
    ~Impl() {
        if (hand) SDL_FreeCursor(hand);
        if (arrow) SDL_FreeCursor(arrow);
        if (texture) SDL_DestroyTexture(texture);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

namespace {
// Our key codes from SDL's; the device's back key reads as Escape.
std::uint32_t keyCode(SDL_Keycode k) {
    // SDL names letter keys by their lower-case character; 'a' (97) becomes 'A' (65).
    if (k >= 'a' && k <= 'z') return static_cast<std::uint32_t>(k - 'a' + 'A');
    if (k >= '0' && k <= '9') return static_cast<std::uint32_t>(k);
    switch (k) {
        case SDLK_AC_BACK:
            return key::BACK;
        case SDLK_ESCAPE:
            return key::ESCAPE;
        case SDLK_RETURN:
            return key::ENTER;
        case SDLK_BACKSPACE:
            return key::BACKSPACE;
        case SDLK_TAB:
            return key::TAB;
        case SDLK_SPACE:
            return key::SPACE;
        case SDLK_LEFT:
            return key::LEFT;
        case SDLK_RIGHT:
            return key::RIGHT;
        case SDLK_UP:
            return key::UP;
        case SDLK_DOWN:
            return key::DOWN;
        case SDLK_DELETE:
            return key::DELETE;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
            return key::SHIFT;
        case SDLK_LCTRL:
        case SDLK_RCTRL:
            return key::CONTROL;
        default:
            // Drops the high flag bit SDL sets on keys without a character: F1, 0x4000003A,
            // becomes 0x3A.
            return static_cast<std::uint32_t>(k & 0xFFFF);
    }
}
}  // namespace

namespace {
// SDL video starts once, on the first question, and stays up for the
// windows that follow (starting it talks to the display server).
struct VideoStart {
    bool ok = false;
    VideoStart() { ok = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0; }
    ~VideoStart() {
        if (ok) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

// The outcome is kept, so a failed start is not tried again by later calls.
bool videoStarted() {
    static VideoStart video;
    return video.ok;
}

bool containsAny(const char* text, std::initializer_list<const char*> words) {
    if (!text) return false;
    for (const char* w : words)
        if (std::strstr(text, w)) return true;
    return false;
}

// A GL that rasterises on the processor (as under a virtual X server) is
// slower and heavier than SDL's own software path.
bool softwareGl(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    // SDL's own software renderer is no GL at all, and a failed query gives no reason to reject
    // the renderer.
    if (SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE))
        return false;
    if (!containsAny(info.name, {"opengl"})) return false;
    using GetString = const unsigned char* (*)(unsigned);
    // Asks the GL context that creating the renderer made current, so this has to run right after
    // that creation.
    auto glGetString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!glGetString) return false;
    constexpr unsigned kGlRenderer = 0x1F01;
    const char* name = reinterpret_cast<const char*>(glGetString(kGlRenderer));
    return containsAny(name, {"llvmpipe", "softpipe", "swrast", "Software"});
}

// Without a render node there is no graphics hardware to accelerate with.
bool hardwareRenderNode() {
    // Render nodes are numbered from 128; eight are probed. Asking for read and write access means
    // a node this user may not open counts as absent.
    for (int i = 128; i < 136; ++i)
        if (access(("/dev/dri/renderD" + std::to_string(i)).c_str(), R_OK | W_OK) == 0) return true;
    return false;
}

// A renderer on graphics hardware, or nullptr when there is none to use.
SDL_Renderer* acceleratedRenderer(SDL_Window* window) {
    const char* forced = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    const char* soft = std::getenv("LIBGL_ALWAYS_SOFTWARE");
    // A driver named through SDL's hint skips both the device and the environment checks, and the
    // software GL test below as well: an explicit choice is taken as it is.
    bool tryAccelerated = (forced && *forced) || (hardwareRenderNode() && !(soft && *soft == '1'));
    if (!tryAccelerated) return nullptr;
    SDL_Renderer* r =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // The GL's name can be read only once a renderer exists, so one is created and then given up.
    // It has to be destroyed, because the window's surface cannot be used alongside a renderer.
    if (r && !(forced && *forced) && softwareGl(r)) {
        SDL_DestroyRenderer(r);
        r = nullptr;
    }
    return r;
}

// The window's own surface, in memory the display server reads; unasked,
// SDL would back it with a GL texture again.
SDL_Surface* windowSurface(SDL_Window* window) {
    // Default priority lets a value set in the environment win over this one.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    // SDL owns the surface and may replace it on a resize, so callers ask again each time and
    // never free it.
    return SDL_GetWindowSurface(window);
}

// True when the surface's pixels are cairo's ARGB32 words but for alpha,
// so rows are copied as they are.
bool takesFrameRows(const SDL_Surface* s) {
    const SDL_PixelFormat* f = s->format;
    return f->BytesPerPixel == 4 && f->Rmask == 0x00FF0000 && f->Gmask == 0x0000FF00 &&
           f->Bmask == 0x000000FF;
}

// The frame's pixels as an SDL surface (not copied), for SDL's blits.
SDL_Surface* frameSurface(unsigned char* pixels, int width, int height, int stride) {
    // The surface borrows the pixels, so the frame must outlive it. Blending is off so that pixels
    // are copied as they are, not mixed with what the target holds.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, stride,
                                                        SDL_PIXELFORMAT_ARGB8888);
    if (s) SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
    return s;
}
}  // namespace

bool Window::displayAvailable() {
    // These drivers start without trouble but show nothing, so they do not count as a display. The
    // environment is looked at first, which spares SDL's start on a machine without a display
    // server.
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0))
        return false;
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) return false;
    return videoStarted();
}

std::unique_ptr<Window> Window::open(const std::string& title, int width, int height) {
    // The second call takes this window's own reference to the video subsystem, which ~Impl gives
    // back; the first belongs to the static VideoStart.
    if (!videoStarted() || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        log::error(std::string("Window: cannot start video: ") + SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<Window> w(new Window());
    // From here on each early return cleans up through ~Impl.
    w->impl_ = std::make_unique<Impl>();
    auto& im = *w->impl_;
    im.window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 width, height, SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
    if (!im.window) {
        log::error(std::string("Window: cannot open a window: ") + SDL_GetError());
        return nullptr;
    }
    // Three choices in order: graphics hardware, the window's surface, then SDL's software
    // renderer where no surface can be had.
    im.renderer = acceleratedRenderer(im.window);
    if (!im.renderer) im.direct = windowSurface(im.window) != nullptr;
    if (!im.renderer && !im.direct)
        im.renderer = SDL_CreateRenderer(im.window, -1, SDL_RENDERER_SOFTWARE);
    if (!im.renderer && !im.direct) {
        log::error(std::string("Window: no renderer: ") + SDL_GetError());
        return nullptr;
    }
    im.connection = displayConnection(im.window);
    SDL_RendererInfo info{};
    // Hardware renderers may swap buffers, which leaves the old content undefined, so only the
    // software one can be updated in part.
    im.keepsPixels = im.renderer && SDL_GetRendererInfo(im.renderer, &info) == 0 &&
                     (info.flags & SDL_RENDERER_SOFTWARE);
    im.arrow = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    im.hand = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    w->w_ = width;
    w->h_ = height;
    return w;
}

Window::~Window() = default;

// A null changed list means the whole frame. An empty list means that nothing changed, yet the
// renderer path still presents.
void Window::present(const BitmapData& frame, const std::vector<Rect>* changed) {
    if (!impl_ || frame.disposed()) return;
    auto& im = *impl_;
    if (im.direct) return presentDirect(frame, changed);
    bool whole = !changed || lost_;
    if (!im.texture || im.texW != frame.width() || im.texH != frame.height()) {
        // A new texture starts with undefined content, so the changed rectangles alone would leave
        // garbage around them.
        whole = true;
        if (im.texture) SDL_DestroyTexture(im.texture);
        // cairo's ARGB32 is a native-endian 32-bit word, as SDL's ARGB8888.
        im.texture = SDL_CreateTexture(im.renderer, SDL_PIXELFORMAT_ARGB8888,
                                       SDL_TEXTUREACCESS_STREAMING, frame.width(), frame.height());
        im.texW = frame.width();
        im.texH = frame.height();
    }
    // Cairo may still hold back drawing; the flush completes it before the pixels are read
    // directly.
    cairo_surface_flush(frame.surface());
    const unsigned char* pixels = cairo_image_surface_get_data(frame.surface());
    int stride = cairo_image_surface_get_stride(frame.surface());
    std::vector<SDL_Rect> boxes;
    if (!whole) {
        const SDL_Rect all{0, 0, frame.width(), frame.height()};
        for (const Rect& r : *changed) {
            // The casts drop fractions, so the rectangles need to lie on whole pixels already.
            SDL_Rect box{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width),
                         static_cast<int>(r.height)};
            // Clipping keeps the copies below inside the frame's memory: x = -5 with width 20
            // becomes x = 0 with width 15, and a box fully outside is skipped.
            if (SDL_IntersectRect(&box, &all, &box)) boxes.push_back(box);
        }
    }
    if (whole) {
        SDL_UpdateTexture(im.texture, nullptr, pixels, stride);
    } else {
        // The source pointer is moved to the box's first pixel, 4 bytes per pixel: with a stride
        // of 400, x = 10 and y = 2 start at byte 840.
        for (const SDL_Rect& box : boxes)
            SDL_UpdateTexture(im.texture, &box, pixels + box.y * stride + box.x * 4, stride);
    }
    lost_ = false;
    // Only a target that keeps its pixels and shows the frame unscaled can
    // take the changed rectangles alone.
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(im.renderer, &outW, &outH);
    if (!whole && im.keepsPixels && outW == im.texW && outH == im.texH) {
        // The texture holds the complete frame even when only boxes were updated, which is why the
        // other branch can redraw everything from it.
        for (const SDL_Rect& box : boxes) SDL_RenderCopy(im.renderer, im.texture, &box, &box);
    } else {
        SDL_RenderClear(im.renderer);
        SDL_RenderCopy(im.renderer, im.texture, nullptr, nullptr);
    }
    SDL_RenderPresent(im.renderer);
}

// The path without a renderer. present() has already checked impl_ and that the frame is not
// disposed.
void Window::presentDirect(const BitmapData& frame, const std::vector<Rect>* changed) {
    auto& im = *impl_;
    // A resized window gets a new surface, holding nothing of the last frame.
    SDL_Surface* out = windowSurface(im.window);
    if (!out) {
        log::error(std::string("Window: no window surface: ") + SDL_GetError());
        return;
    }
    cairo_surface_flush(frame.surface());
    unsigned char* pixels = cairo_image_surface_get_data(frame.surface());
    const int stride = cairo_image_surface_get_stride(frame.surface());
    const int w = frame.width(), h = frame.height();
    // An exposed window is sent whole again: the display server lost it.
    const bool whole = !changed || lost_ || out != im.shown;
    lost_ = false;
    if (out->w != w || out->h != h) {
        // The frame of the size before a resize, scaled to the window.
        im.shown = nullptr;
        if (SDL_Surface* src = frameSurface(pixels, w, h, stride)) {
            SDL_BlitScaled(src, nullptr, out, nullptr);
            SDL_FreeSurface(src);
        }
        SDL_UpdateWindowSurface(im.window);
        return;
    }
    const SDL_Rect all{0, 0, w, h};
    thread_local std::vector<SDL_Rect> boxes;  // kept for its storage
    boxes.clear();
    if (whole) {
        boxes.push_back(all);
    } else {
        for (const Rect& r : *changed) {
            SDL_Rect box{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width),
                         static_cast<int>(r.height)};
            // Keeps the row copies below within both the frame and the surface, which have the
            // same size at this point.
            if (SDL_IntersectRect(&box, &all, &box)) boxes.push_back(box);
        }
    }
    im.shown = out;
    // Nothing changed, so the display server is left alone. A whole frame always has its one box
    // and does not end here.
    if (boxes.empty()) return;
    if (takesFrameRows(out)) {
        if (SDL_MUSTLOCK(out)) SDL_LockSurface(out);
        auto* dst = static_cast<unsigned char*>(out->pixels);
        // Copies row by row because the surface's pitch and the frame's stride may differ. The
        // sizes are widened before multiplying so that large offsets do not overflow an int.
        for (const SDL_Rect& b : boxes)
            for (int y = b.y; y < b.y + b.h; ++y)
                std::memcpy(dst + std::size_t(y) * out->pitch + std::size_t(b.x) * 4,
                            pixels + std::size_t(y) * stride + std::size_t(b.x) * 4,
                            std::size_t(b.w) * 4);
        if (SDL_MUSTLOCK(out)) SDL_UnlockSurface(out);
    } else if (SDL_Surface* src = frameSurface(pixels, w, h, stride)) {
        for (SDL_Rect b : boxes) {
            // The blit writes the clipped rectangle back into its destination argument; the copy
            // keeps that apart from the source box.
            SDL_Rect to = b;
            SDL_BlitSurface(src, &b, out, &to);
        }
        SDL_FreeSurface(src);
    }
    SDL_UpdateWindowSurfaceRects(im.window, boxes.data(), static_cast<int>(boxes.size()));
}

void Window::addWaits(WaitSet& set) {
    if (!impl_) return;
    // Events already read from the display server wait in SDL's queue, not
    // on the socket: with any there, the loop turns at once.
    SDL_PumpEvents();
    if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) return set.within(0);
    // With a socket the loop can sleep until input arrives. Without one it must wake after at most
    // kUnwatchedInputMs to look for input itself.
    if (impl_->connection >= 0)
        set.watch(impl_->connection, POLLIN);
    else
        set.within(kUnwatchedInputMs);
}

// Returns false once the window is to close. The queue is still drained to its end, so events
// behind a quit reach the stage too.
bool Window::pump(Stage& stage) {
    if (!impl_) return false;
    bool open = true;
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
        switch (ev.type) {
            case SDL_QUIT:
                open = false;
                break;
            case SDL_WINDOWEVENT:
                if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    w_ = ev.window.data1;
                    h_ = ev.window.data2;
                    // The new size needs a full redraw even if the stage reports only small
                    // changes.
                    lost_ = true;
                    stage.setWindowSize(w_, h_);
                } else if (ev.window.event == SDL_WINDOWEVENT_EXPOSED ||
                           ev.window.event == SDL_WINDOWEVENT_SHOWN ||
                           ev.window.event == SDL_WINDOWEVENT_RESTORED) {
                    lost_ = true;
                } else if (ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                    stage.injectActivate(true);
                } else if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    stage.injectActivate(false);
                } else if (ev.window.event == SDL_WINDOWEVENT_LEAVE) {
                    stage.injectMouseLeave();
                } else if (ev.window.event == SDL_WINDOWEVENT_CLOSE) {
                    open = false;
                }
                break;
            case SDL_MOUSEMOTION: {
                // Events carry window coordinates, while the stage expects its own.
                Point p = stage.windowToStage({double(ev.motion.x), double(ev.motion.y)});
                stage.injectMouseMove(p.x, p.y);
                break;
            }
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                // Other buttons are dropped here and never reach the stage.
                if (ev.button.button != SDL_BUTTON_LEFT) break;
                Point p = stage.windowToStage({double(ev.button.x), double(ev.button.y)});
                if (ev.type == SDL_MOUSEBUTTONDOWN)
                    stage.injectMouseDown(p.x, p.y);
                else
                    stage.injectMouseUp(p.x, p.y);
                break;
            }
            case SDL_MOUSEWHEEL: {
                int mx = 0, my = 0;
                // The position is taken from SDL's current mouse state, not from the wheel event.
                SDL_GetMouseState(&mx, &my);
                Point p = stage.windowToStage({double(mx), double(my)});
                stage.injectMouseWheel(p.x, p.y, ev.wheel.y);
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                SDL_Keymod mod = static_cast<SDL_Keymod>(ev.key.keysym.mod);
                // Set before the key is injected, so that its handlers see the modifiers that
                // belong to it.
                stage.setModifiers(mod & KMOD_SHIFT, mod & KMOD_CTRL, mod & KMOD_ALT);
                std::uint32_t code = keyCode(ev.key.keysym.sym);
                std::uint32_t ch =
                    (ev.key.keysym.sym >= 32 && ev.key.keysym.sym < 127) ? ev.key.keysym.sym : 0;
                stage.injectKey(code, ev.type == SDL_KEYDOWN, ch);
                break;
            }
            default:
                break;
        }
    }
    // Done after the events, since handling them may have changed what the pointer should look
    // like.
    setHandCursor(stage.handCursor());
    setSystemPointerVisible(stage.systemPointerVisible());
    return open;
}

void Window::setFullScreen(bool on) {
    // The desktop kind of full screen keeps the display's mode and stretches the window to it; the
    // new size then arrives in pump() as a size change.
    if (impl_) SDL_SetWindowFullscreen(impl_->window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Window::setHandCursor(bool on) {
    // pump() calls this on each turn, so SDL is bothered only when the state really changes.
    if (!impl_ || on == hand_) return;
    hand_ = on;
    SDL_SetCursor(on ? impl_->hand : impl_->arrow);
}

void Window::setSystemPointerVisible(bool on) {
    // Compares with the last state for the same reason as setHandCursor().
    if (!impl_ || on == pointerShown_) return;
    pointerShown_ = on;
    SDL_ShowCursor(on ? SDL_ENABLE : SDL_DISABLE);
}

bool Window::screenshot(const std::string& path) {
    if (!impl_) return false;
    if (impl_->direct) {
        // In direct mode the surface itself holds what was last shown, including a frame that was
        // scaled after a resize.
        SDL_Surface* out = windowSurface(impl_->window);
        if (!out) {
            log::error(std::string("Window: cannot read the window: ") + SDL_GetError());
            return false;
        }
        auto shot = BitmapData::create(out->w, out->h);
        cairo_surface_flush(shot->surface());
        if (SDL_MUSTLOCK(out)) SDL_LockSurface(out);
        // Converts from whatever format the window uses and handles differing row lengths; the
        // result is 0 on success. The surface is unlocked before the result is checked, so a
        // failure does not leave it locked.
        int failed = SDL_ConvertPixels(out->w, out->h, out->format->format, out->pixels, out->pitch,
                                       SDL_PIXELFORMAT_ARGB8888,
                                       cairo_image_surface_get_data(shot->surface()),
                                       cairo_image_surface_get_stride(shot->surface()));
        if (SDL_MUSTLOCK(out)) SDL_UnlockSurface(out);
        if (failed) {
            log::error(std::string("Window: cannot read the window: ") + SDL_GetError());
            return false;
        }
        // The pixels were written without cairo, so the image is marked as changed before it is
        // saved.
        shot->markChanged();
        return shot->savePng(path);
    }
    int w = 0, h = 0;
    // The output size is in pixels and can differ from the window's size on high-density screens,
    // so the image is sized by it.
    SDL_GetRendererOutputSize(impl_->renderer, &w, &h);
    auto shot = BitmapData::create(w, h);
    cairo_surface_flush(shot->surface());
    if (SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_ARGB8888,
                             cairo_image_surface_get_data(shot->surface()),
                             cairo_image_surface_get_stride(shot->surface())) != 0) {
        log::error(std::string("Window: cannot read the window: ") + SDL_GetError());
        return false;
    }
    shot->markChanged();
    return shot->savePng(path);
}

}  // namespace dvk
