#pragma once
// The one hover text box of the run: screens, buttons and map objects fill
// it on roll-over (updateLabel, then show) and hide it on roll-out. It lives
// in the root's tooltip layer, where the root puts it when it builds its
// layers; it also hides when the pointer leaves the stage.

#include <memory>
#include <string>

#include "game/view/tooltip/AbstractMouseTooltip.h"
#include "runtime/display/TextField.h"

namespace dvk {

class HoverTooltip : public AbstractMouseTooltip {
public:
    static constexpr std::uint32_t BG_COLOR = 0x674325;  // the progress bars' brown
    static constexpr double BG_ROUNDING = 17;
    static constexpr double BG_ALPHA = 0.8;
    static constexpr std::uint32_t LABEL_COLOR = 0xFFFFFF;
    static constexpr double SINGLE_LINE_WIDTH = 100;

    // The run's tooltip, made on first use.
    static HoverTooltip& getInstance();
    static std::shared_ptr<HoverTooltip> instancePtr();

    HoverTooltip();
    ~HoverTooltip() override;

    // Sets the text (simple markup) and redraws the box; a wrap width above
    // 0 wraps the text at that width unless it fits one line. A label of one
    // line is SINGLE_LINE_WIDTH wide.
    void updateLabel(const std::string& text, double wrapWidth = 0);
    const TextField& label() const { return *label_; }

protected:
    void notifyStage(bool added) override;

private:
    std::shared_ptr<TextField> label_;
    ListenerHandle leave_;
    void redrawBox();
};

}  // namespace dvk
