#pragma once
// Tweens the frame a fill clip stops on ("frame"); the clip is held weakly,
// so a bar that goes ends its tween quietly.

#include <functional>
#include <memory>

#include "runtime/display/Clip.h"
#include "runtime/tween/Tweenable.h"

namespace dvk {

class ClipFrameTween : public Tweenable {
public:
    explicit ClipFrameTween(ClipPtr clip = nullptr) : clip_(clip) {}
    ~ClipFrameTween() override;
    ClipFrameTween(const ClipFrameTween&) = delete;
    ClipFrameTween& operator=(const ClipFrameTween&) = delete;

    // Moves to the frame over `seconds`, linear, and stops there; replaces a
    // running move without its last step. `done` runs at the end.
    void tweenTo(int frame, double seconds, std::function<void()> done = nullptr);
    // Stops a running move and shows the frame at once.
    void show(int frame);
    ClipPtr clip() const { return clip_.lock(); }
    void setClip(const ClipPtr& clip) { clip_ = clip; }

    std::optional<double> tweenValue(std::string_view name) const override;
    bool setTweenValue(std::string_view name, double value) override;

private:
    std::weak_ptr<Clip> clip_;
};

}  // namespace dvk
