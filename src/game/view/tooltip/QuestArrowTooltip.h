#pragma once
// The sidebar's labelled arrow: the arrow art "QuestArrow" with a label
// (18 px, "new quest" at first) turned by -90 degrees, so it reads upright
// when the arrow is turned by 90 to point left at a quest icon.

#include <memory>
#include <string>

#include "game/view/tooltip/ArrowTooltip.h"
#include "runtime/display/TextField.h"

namespace dvk {

class QuestArrowTooltip : public ArrowTooltip {
public:
    static constexpr const char* SKIN = "QuestArrow";
    static constexpr double NAME_FONTSIZE = 18;
    static constexpr std::uint32_t LABEL_COLOR = 0xfff2a0;

    QuestArrowTooltip();
    void setLabel(const std::string& text);
    const std::shared_ptr<TextField>& label() const { return label_; }

protected:
    void init() override;
    friend class ArrowTooltip;

private:
    std::shared_ptr<TextField> label_;
};

}  // namespace dvk
