#pragma once
// One tab of the quest screen: its quest's name on the art's tab skin,
// frame 1 normal and frame 2 selected or under the pointer, with a tick
// while the quest is complete. Building a tab marks its quest as shown in a
// tab; a click asks the screen to show the quest.

#include <functional>
#include <memory>

#include "runtime/EventDispatcher.h"
#include "runtime/display/Clip.h"
#include "runtime/display/DisplayContainer.h"

namespace dvk {

class Quest;

class QuestTab : public DisplayContainer {
public:
    static constexpr const char* ART = "dvk.gameUI.QuestTab";

    QuestTab(Quest& quest, std::function<void(Quest*)> onSelect);
    ~QuestTab() override;

    Quest* quest() const { return q_; }
    bool selected() const { return selected_; }
    void setSelected(bool on);
    // The tick shows exactly while the quest is complete.
    void showTick();
    const ClipPtr& skin() const { return skin_; }
    void dispose();

private:
    void showFrame(int frame);

    Quest* q_;
    bool selected_ = false;
    ClipPtr skin_;
    std::function<void(Quest*)> onSelect_;
    ListenerGroup listeners_;
};

}  // namespace dvk
