#include "runtime/display/DisplayDriver.h"

#include "runtime/Runtime.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/Stage.h"
#include "runtime/display/Window.h"
#include "runtime/tween/Tween.h"

namespace dvk {

DisplayDriver::DisplayDriver(Stage& stage, Options options)
    : stage_(stage), options_(std::move(options)) {}

DisplayDriver::~DisplayDriver() {
    stop();
}

void DisplayDriver::start() {
    if (running()) return;
    if (options_.window && !window_ && Window::displayAvailable()) {
        window_ = Window::open(options_.title, stage_.windowWidth(), stage_.windowHeight());
        if (window_) {
            pump_ = Runtime::loop().pump([this] {
                if (!window_->pump(stage_)) {
                    stop();
                    if (onClose) onClose();
                }
            });
        }
    }
    timer_ = Runtime::scheduler().interval(1000.0 / stage_.frameRate(), [this] { frame(); });
    // A frame asked for by an input handler is shown on the loop's next turn.
    presentPump_ = Runtime::loop().pump([this] {
        if (stage_.takePresentRequest()) present();
    });
    waiter_ = Runtime::loop().waiter([this](WaitSet& set) {
        // a frame asked for by a timer is shown without waiting for the next
        if (stage_.presentAsked()) set.within(0);
        if (window_) window_->addWaits(set);
    });
}

void DisplayDriver::stop() {
    timer_.dispose();
    pump_.dispose();
    presentPump_.dispose();
    waiter_.dispose();
}

void DisplayDriver::present() {
    if (!window_ && !options_.renderHeadless) return;
    bool drawn = stage_.renderChanges();
    if (window_ && (drawn || window_->needsPresent()))
        window_->present(*stage_.frameBuffer(), drawn ? &stage_.lastDamage() : nullptr);
}

void DisplayDriver::frame() {
    stage_.tick();
    // Tweens land in the frame that is about to be drawn.
    TweenEngine::instance().update();
    if (window_ && fullScreen_ != stage_.fullScreen()) {
        fullScreen_ = stage_.fullScreen();
        window_->setFullScreen(fullScreen_);
    }
    // Only what changed is drawn; an unchanged frame is not shown again.
    stage_.takePresentRequest();
    present();
    if (onFrame) onFrame();
}

}  // namespace dvk
