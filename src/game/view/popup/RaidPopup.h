#pragma once
// The raid entry popup: what an entry into a raid needs, one cell per item
// (at most four shown) with how many the player holds against how many are
// needed. While units are missing it offers to buy all of them for points;
// once nothing is missing it offers Enter. No server action enters a raid,
// so Enter takes nothing from the bag and only closes the popup. A raid
// whose entry needs cannot be read offers neither.

#include <memory>
#include <optional>
#include <vector>

#include "game/model/Raid.h"
#include "game/view/popup/GeneralPopup.h"
#include "game/view/popup/RaidRules.h"
#include "runtime/EventDispatcher.h"
#include "runtime/Value.h"

namespace dvk {

class ScrollList;

class RaidPopup : public GeneralPopup {
    friend class Popup;

public:
    static constexpr const char* ART = "dvk.gameUI.RaidPopup";
    static constexpr double WIDTH = 746.1, HEIGHT = 378.15;
    static constexpr int CELLS = 4;

    // Queues a new entry popup for the raid (logged when its art is missing).
    static void open(const Raid& raid);

    // Works out the price of the missing units and shows Enter or Buy all.
    void update();
    // Enter or Buy all, whichever is shown.
    void onClick();

    int price() const { return price_; }
    bool anythingMissing() const { return missing_; }
    const Value& purchaseLines() const { return lines_; }
    const ClipPtr& enterButton() const { return enter_; }
    const ClipPtr& buyAllButton() const { return buyAll_; }
    const std::shared_ptr<ScrollList>& list() const { return list_; }
    void dispose() override;

protected:
    explicit RaidPopup(const Raid& raid);
    void init() override;
    void finishConstruction() override;

private:
    void buyAll();

    Raid raid_;
    std::optional<std::vector<raidrules::EntryNeed>> needs_;
    int price_ = 0;
    bool missing_ = false;
    Value lines_ = Value::array();
    ClipPtr enter_, buyAll_;
    std::shared_ptr<ScrollList> list_;
    ListenerHandle selected_, layouted_;
};

}  // namespace dvk
