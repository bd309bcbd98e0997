#pragma once
// A text that stands above a map entity in the root's tooltip layer and
// follows the entity's map position through every pan and zoom of the iso
// stage; showAndDestroy makes it rise and fade, then it disposes itself.
// Takes no mouse input. Disposing sends "close".

#include <memory>

#include "game/view/components/IDisposable.h"
#include "iso/IsoMapEntity.h"
#include "iso/IsoStage.h"
#include "runtime/EventDispatcher.h"
#include "runtime/display/DisplayContainer.h"
#include "runtime/iso/IsoMath.h"

namespace dvk {

class FloatingTooltip : public DisplayContainer, public IDisposable {
public:
    static constexpr const char* CLOSE = "close";
    static constexpr double GAP_ABOVE = 50;

    // Takes the target's map position and height now; without a target the
    // tooltip stays where its owner puts it.
    explicit FloatingTooltip(const iso::IsoMapEntity* target = nullptr,
                             std::shared_ptr<iso::IsoStage> stage = nullptr);
    ~FloatingTooltip() override;

    // Repositions, adds `startOffset` to the float container's y, joins the
    // tooltip layer, and after `delay` shows itself while the float
    // container rises to `y` and fades out (quadratic ease-out); then
    // disposal.
    virtual void showAndDestroy(double duration = 5.25, double delay = 0, double y = -50,
                                double startOffset = 0);
    virtual double getContentHeight() const { return height(); }
    // Above the target's map position under the stage's current pan and zoom.
    void reposition();
    void dispose() override;

    const SpritePtr& floatContainer() const { return floatContainer_; }
    bool disposed() const { return disposed_; }
    bool hasTarget() const { return hasTarget_; }

protected:
    SpritePtr floatContainer_;
    bool disposed_ = false;

private:
    std::weak_ptr<iso::IsoStage> stage_;
    bool hasTarget_ = false;
    iso::Pt3 targetPosition_;
    double targetHeight_ = 0;
    ListenerGroup stageListeners_;
};

}  // namespace dvk
