#pragma once
// The bag item menu: a small floating menu of up to three underlined links
// for one bag entry, by its type: gear "equip", "strengthen" and "sell"; an
// energy item "use"; anything else "sell". Each link turns green under the
// pointer. Selling goes through the sell dialog, which asks for the count.
//
// One instance per run (`instance`). No screen opens it; the bag hides it
// when it closes. Whoever shows it puts it in a layer.

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "game/model/player/BagItem.h"
#include "runtime/display/DisplayContainer.h"
#include "runtime/display/TextField.h"

namespace dvk {

class StoragePanelTip : public DisplayContainer {
public:
    static constexpr std::uint32_t kLinkColor = 0xFFFFFF, kOverColor = 0x00FF00;

    static StoragePanelTip& instance();
    static bool hasInstance();

    StoragePanelTip();
    void showTip(const BagItem& entry, double x = 0, double y = 0);
    void hide();
    // The menu's sell function: the dialog's OK.
    void sellCount(std::int32_t count);
    void clickLine(int line);

    const std::optional<BagItem>& entry() const { return entry_; }
    const std::shared_ptr<TextField>& line(int i) const {
        return lines_[static_cast<std::size_t>(i)];
    }
    const std::string& label(int i) const { return labels_[static_cast<std::size_t>(i)]; }
    double backgroundHeight() const { return bgHeight_; }

private:
    void paintLine(int i, std::uint32_t color);
    void queueSellDialog();
    void useEnergy();

    std::optional<BagItem> entry_;
    std::array<std::shared_ptr<TextField>, 3> lines_;
    std::array<std::string, 3> labels_;
    std::array<ListenerHandle, 9> lineListeners_;
    SpritePtr background_;
    double bgHeight_ = 0;
};

}  // namespace dvk
