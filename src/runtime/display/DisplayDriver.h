#pragma once
// Drives a stage at its frame rate on the program's scheduler: each frame
// runs tick(), brings the tweens up to date, redraws what changed, then
// shows the frame in the window when there is one and it changed (or keeps
// it in memory when headless). The window's input is pumped on every turn
// of the program loop, and a frame an input handler asked for
// (Stage::updateAfterEvent) is drawn and shown on the turn after.

#include <functional>
#include <memory>
#include <string>

#include "runtime/MainLoop.h"
#include "runtime/Scheduler.h"

namespace dvk {

class Stage;
class Window;

class DisplayDriver {
public:
    struct Options {
        bool window = true;  // open a window when a display exists
        std::string title = "dvk";
        // Draw frames even without a window (only when something changed);
        // off, a headless stage draws when a frame is asked for.
        bool renderHeadless = true;
    };
    DisplayDriver(Stage& stage, Options options);
    explicit DisplayDriver(Stage& stage) : DisplayDriver(stage, Options{}) {}
    ~DisplayDriver();

    void start();
    void stop();
    bool running() const { return timer_.pending(); }
    Window* window() const { return window_.get(); }
    // Called after each frame was drawn and shown.
    std::function<void()> onFrame;
    // Called when the window was closed.
    std::function<void()> onClose;

private:
    Stage& stage_;
    Options options_;
    std::unique_ptr<Window> window_;
    TimerHandle timer_;
    PumpHandle pump_;  // the window's input, while a window is open
    PumpHandle presentPump_;
    PumpHandle waiter_;
    bool fullScreen_ = false;
    void frame();
    void present();
};

}  // namespace dvk
