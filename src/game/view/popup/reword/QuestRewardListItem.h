#pragma once
// One reward of a quest as a cell: its icon and its count. `getRewardData`
// gives the icon and count without a cell, for the quest screen's slots.
// An "Item" shows the resource icon of its item's type (an ore slot's item
// shows no icon, only the count); a "Prop" its shop picture; any other kind
// leaves the cell as built. A reward whose record is missing shows no count.

#include <memory>

#include "game/quest/Quest.h"
#include "runtime/display/Clip.h"
#include "runtime/display/DisplayContainer.h"

namespace dvk {

struct QuestRewardData {
    DisplayObjectPtr icon;  // null when the reward has no picture
    std::int32_t num = 0;
};

class QuestRewardListItem : public DisplayContainer {
public:
    static constexpr const char* ART = "dvk.gameUI.Reward_Panel";
    static constexpr double ICON_WIDTH = 30, PICTURE_SIDE = 50;

    explicit QuestRewardListItem(const QuestReword& reward);

    static QuestRewardData getRewardData(const QuestReword& reward);
    // The icon word of an Item reward's record ("coin", or the ore of an
    // ore slot), or the empty text when the record is missing.
    static std::string itemIconType(std::int32_t itemId);

    const QuestReword& reward() const { return reward_; }
    const ClipPtr& art() const { return art_; }
    // The count shown, or the empty text.
    std::string countText() const;
    // The icon holder's picture, or null.
    DisplayObjectPtr icon() const;

private:
    QuestReword reward_;
    ClipPtr art_;
};

}  // namespace dvk
