#pragma once
// An effect animation as the controller drives it: fetched once as the
// template of its id, copied for every play, stepped once per display frame
// while it plays, and sending AnimationEvent notices.

#include <memory>
#include <string>

#include "iso/IDisposable.h"
#include "runtime/EventDispatcher.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Geometry.h"

namespace dvk {

class IAnimation : public EventDispatcher, public iso::IDisposable {
public:
    ~IAnimation() override = default;

    // Shows the animation at a stage point for that many loops (0 or fewer: one).
    virtual void play(Point stagePoint, int loops = 1) = 0;
    // Halts it and takes its picture off the layer.
    virtual void stop() = 0;
    virtual bool ready() const = 0;
    // The bitmap display the clip kind draws into.
    virtual const std::shared_ptr<Bitmap>& canvas() const = 0;
    virtual const std::string& id() const = 0;
    // One step of the controller's per-frame pass.
    virtual void render() = 0;
    // A new animation for one play.
    virtual std::shared_ptr<IAnimation> clone() = 0;
    // Starts the fetches; called once, on the animation being loaded.
    virtual void init() = 0;
};

using AnimationPtr = std::shared_ptr<IAnimation>;

}  // namespace dvk
