#pragma once
// The offer of a locked land block: the coin price and the player level the
// next block needs (the ExtendMap row of the blocks bought so far), and the
// buy button, which offers missing coins first and then buys the block:
// "user/ExtendMap", the coins, the block counted at once and the cover's
// callback. The button is disabled for a block that touches no owned land,
// a player below the level, or a next block no row prices.

#include <cstdint>
#include <functional>
#include <memory>

#include "game/view/popup/GeneralPopup.h"
#include "iso/GridPoint.h"

namespace dvk {

struct ExtendMap;

class ExpansionPopup : public GeneralPopup {
    friend class Popup;

public:
    static constexpr const char* ART = "dvk.gameUI.ExpansionPopup";
    // The kind of a block that does not touch the owned land.
    static constexpr int kDetachedBlock = 1;

    // Queues a new offer.
    static std::shared_ptr<ExpansionPopup> open(int type, GridPoint point,
                                                std::function<void()> bought);
    // The row of the next block for the active player, or null.
    static const ExtendMap* nextRow();

    // The buy step: "b" and the retry after missing coins were bought.
    void buy();
    void dispose() override;

    bool buyEnabled() const { return buyEnabled_; }
    std::int32_t price() const { return price_; }
    std::int32_t requiredLevel() const { return level_; }
    GridPoint point() const { return point_; }
    std::string lineText(const char* line) const;
    std::string childTitle() { return titleText().text(); }
    const ClipPtr& buyButton() const { return button_; }

protected:
    ExpansionPopup(int type, GridPoint point, std::function<void()> bought);
    void init() override;

private:
    void refresh();

    int type_;
    GridPoint point_;
    std::function<void()> bought_;
    std::int32_t price_ = 0, level_ = 0;
    bool hasRow_ = false, buyEnabled_ = false, done_ = false;
    ClipPtr button_;
    ListenerHandle playerUpdates_;
};

}  // namespace dvk
