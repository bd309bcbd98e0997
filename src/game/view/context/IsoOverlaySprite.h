#pragma once
// The base of what floats over the home map's objects on the stage's overlay
// layer (bars, tips, plates, heads): an iso sprite that knows its stage and
// keeps its size on screen at every zoom.

#include "iso/IDisposable.h"
#include "iso/IsoStage.h"
#include "runtime/EventDispatcher.h"
#include "runtime/iso/IsoSprite.h"

namespace dvk {

class IsoOverlaySprite : public virtual iso::IsoSprite, public iso::IDisposable {
public:
    // `stage`: the home stage the overlay shows on (may be null in tests of
    // the overlay alone).
    explicit IsoOverlaySprite(iso::IsoStage* stage);
    ~IsoOverlaySprite() override = default;

    void dispose() override;
    // The zoom reaction; empty here. Runs once when the overlay becomes
    // scalable and on every zoom of the stage.
    virtual void onTownZoom(Event* /*zoomEvent*/) {}

    bool scalable() const { return scalable_; }
    void setScalable(bool on);
    double scaleX() const;
    double scaleY() const;
    void setScaleX(double v);
    void setScaleY(double v);

    iso::IsoStage* isoStage() const { return stage_; }
    // 1 / the stage's zoom (1 without a stage).
    double inverseZoom() const;

private:
    iso::IsoStage* stage_;
    bool scalable_ = false;
    ListenerHandle zoom_;
};

}  // namespace dvk
