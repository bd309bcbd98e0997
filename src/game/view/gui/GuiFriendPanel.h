#pragma once
// One row of the friend bar: a friend's photo, name and level and the
// pillage button. A click on the photo visits the friend, or goes home
// when the row is the player himself.

#include <functional>
#include <memory>
#include <string>

#include "game/model/player/FriendInfo.h"
#include "runtime/Value.h"
#include "runtime/display/DisplayContainer.h"

namespace dvk {

class Image;
class IFriendVisits;

class GuiFriendPanel : public DisplayContainer {
public:
    // The level from which other players can be pillaged.
    static constexpr int PILLAGE_LEVEL = 6;
    // The row that last showed the NPC friend.
    static GuiFriendPanel* npcFriendPanel;

    GuiFriendPanel();
    ~GuiFriendPanel() override;

    void setFriendInfo(const Value& record);
    void onClick();
    void dispose();

    // Where visits go; none leaves clicks without effect (logged).
    void setVisits(IFriendVisits* visits) { visits_ = visits; }
    // Called by the pillage button; the bar wires it.
    std::function<void(const Value& record)> onPillage;
    // GUI.pushChildMapWithName: the NPC friend's row and its pillage button
    // are found there by the tutorial.
    std::function<void(const std::string&, const DisplayObjectPtr&)> registerNamed;

    const FriendInfo* friendInfo() const { return shown_ ? &info_ : nullptr; }
    const Value& record() const { return record_; }
    const DisplayObjectPtr& art() const { return art_; }
    DisplayObjectPtr part(const char* name) const;
    const std::shared_ptr<Image>& picture() const { return image_; }
    double rowHeight() const;

private:
    void showLevel(int level);
    bool isSelf() const;

    DisplayObjectPtr art_;
    std::shared_ptr<Image> image_;
    FriendInfo info_;
    Value record_;
    bool shown_ = false;
    IFriendVisits* visits_ = nullptr;
    ListenerHandle photoClick_, playerUpdates_;
};

}  // namespace dvk
