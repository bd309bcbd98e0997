#pragma once
// One entry of a VIP daily bag on the privilege board: its 32 by 32 icon in
// "c1", "X" and the count in "t1", and the entry's name as the hover text.

#include <memory>
#include <string>

#include "runtime/EventDispatcher.h"
#include "runtime/display/Clip.h"
#include "runtime/display/DisplayContainer.h"

namespace dvk {

class VipRewardPanel : public DisplayContainer {
public:
    static constexpr const char* ART = "dvk.gameUI.VIPRewardPanel";
    static constexpr double ICON_SIDE = 32;
    // nullptr when the art is missing (logged).
    static std::shared_ptr<VipRewardPanel> make(const std::string& entry);

    const std::string& entry() const { return entry_; }
    const ClipPtr& art() const { return art_; }
    double panelWidth() const;
    double panelHeight() const;

private:
    std::string entry_;
    ClipPtr art_;
    ListenerHandle over_, out_;
};

}  // namespace dvk
