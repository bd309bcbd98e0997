#pragma once
// An SDL2 window that shows the stage's frames and feeds its input to the
// stage. Only made when a display exists (displayAvailable).

#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Geometry.h"

namespace dvk {

class Stage;
class BitmapData;
struct WaitSet;

class Window {
public:
    // True when SDL can open a window here (a display is set and the video
    // driver starts).
    static bool displayAvailable();

    // Opens a window of the given size; nullptr (logged) when it fails.
    static std::unique_ptr<Window> open(const std::string& title, int width, int height);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Shows a frame (ARGB32, window size); with `changed`, only those
    // rectangles differ from the frame shown before.
    void present(const BitmapData& frame, const std::vector<Rect>* changed = nullptr);
    // True when the window lost what it showed (exposed, restored) and the
    // frame has to be shown again although it did not change.
    bool needsPresent() const { return lost_; }
    // Moves pending window events into the stage; false once the window
    // was closed.
    bool pump(Stage& stage);
    // Before the loop sleeps: wakes it on input (the display server's
    // socket, or events SDL holds already).
    void addWaits(WaitSet& set);
    // How often input is looked at where the display's socket is unknown.
    static constexpr double kUnwatchedInputMs = 5;
    void setFullScreen(bool on);
    void setHandCursor(bool on);
    void setSystemPointerVisible(bool on);
    // Reads back the shown pixels into a PNG file.
    bool screenshot(const std::string& path);
    int width() const { return w_; }
    int height() const { return h_; }

private:
    Window() = default;
    struct Impl;
    std::unique_ptr<Impl> impl_;
    int w_ = 0, h_ = 0;
    bool hand_ = false;
    bool pointerShown_ = true;
    bool lost_ = true;
    void presentDirect(const BitmapData& frame, const std::vector<Rect>* changed);
};

}  // namespace dvk
