#pragma once
// One quest icon of the sidebar: a 65 by 65 box in a slot of the column
// (slot n lies 70 x n below the top). Slots outside the window of four fade
// out and take no input; slots inside fade in and take input once there.

#include <memory>
#include <string>

#include "runtime/EventDispatcher.h"
#include "runtime/display/DisplayContainer.h"

namespace dvk {

class Image;
class Quest;

class QuestButton : public Sprite {
public:
    static constexpr double MAXWIDTH = 65, MAXHEIGHT = 65;
    static constexpr double SLOT = 70;  // a box and the gap below it

    // A new button, added to `parent` as its bottom-most child, at slot
    // `index` of a window of `windowSize`.
    static std::shared_ptr<QuestButton> create(Quest& quest, DisplayContainer& parent, int index,
                                               int windowSize);
    QuestButton(Quest& quest, int index, int windowSize);

    Quest& quest() const { return *quest_; }
    const std::string& id() const { return id_; }
    int index() const { return index_; }
    // Moves to a slot: at once when `now`, else sliding.
    void setIndex(int index, int windowSize, bool now);
    void dispose();
    // The icon's picture ("quest_url" + icon + ".png"), while it exists.
    const std::shared_ptr<Image>& icon() const { return icon_; }

private:
    void loadIcon();

    Quest* quest_;
    std::string id_;
    int index_ = 0;
    int windowSize_ = 4;
    std::shared_ptr<Image> icon_;
    ListenerHandle iconReady_;
};

}  // namespace dvk
