#pragma once
// A floating tooltip of several outlined lines that overlap by 3 pixels.

#include <cstdint>
#include <memory>
#include <string>

#include "game/view/components/ui/VBox.h"
#include "game/view/tooltip/FloatingTooltip.h"
#include "runtime/display/TextField.h"

namespace dvk {

class StackableFloatingTooltip : public FloatingTooltip {
public:
    static constexpr double LINE_SPACING = -3;

    explicit StackableFloatingTooltip(const iso::IsoMapEntity* target = nullptr,
                                      std::shared_ptr<iso::IsoStage> stage = nullptr);

    // A line in the game's text font with a black outline, then reposition.
    std::shared_ptr<TextField> addTooltip(const std::string& text, int fontSize,
                                          std::uint32_t color);
    int getNumTooltips() const { return vbox_->numChildren(); }
    double getContentHeight() const override { return vbox_->height(); }
    void dispose() override;

    const std::shared_ptr<VBox>& box() const { return vbox_; }

private:
    std::shared_ptr<VBox> vbox_;
};

}  // namespace dvk
