#pragma once
// A short-lived text over a world point on the iso stage's overlay layer,
// kept at its screen size at every zoom: its container is scaled by one
// over the stage's zoom, now and on every zoom. The caller sets the world
// position and adds it with the stage's addObject before showAndDestroy.
// Disposing sends "close" and takes it off its layer.

#include <cstdint>
#include <memory>
#include <string>

#include "game/view/components/ui/VBox.h"
#include "iso/IsoStage.h"
#include "runtime/EventDispatcher.h"
#include "runtime/display/TextField.h"
#include "runtime/iso/IsoSprite.h"

namespace dvk {

class ScrollingTextSprite : public iso::IsoSprite, public EventDispatcher {
public:
    static constexpr const char* CLOSE = "close";

    // Without a stage: the one of FloatingTextLayers.
    explicit ScrollingTextSprite(std::shared_ptr<iso::IsoStage> stage = nullptr);
    ~ScrollingTextSprite() override;

    // A line with a black outline for `outlineSize`, or for the font size
    // when that is 0.
    std::shared_ptr<TextField> addLine(const std::string& text, int fontSize, std::uint32_t color,
                                       int outlineSize = 0);
    // Over `duration` seconds after `delay`: the block moves by `rise`
    // screen pixels and fades out, quartic ease-out; then disposal.
    void showAndDestroy(double duration = 3.75, double delay = 0, double rise = -50);
    void dispose();

    const std::shared_ptr<VBox>& box() const { return vbox_; }
    bool disposed() const { return disposed_; }

private:
    void applyZoom();
    std::weak_ptr<iso::IsoStage> stage_;
    std::shared_ptr<VBox> vbox_;
    ListenerHandle zoom_;
    bool disposed_ = false;
};

}  // namespace dvk
