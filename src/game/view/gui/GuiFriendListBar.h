#pragma once
// The friend bar: a panel at the right edge that slides out to list the
// player's friends five at a time. It also keeps the friend records: their
// daily help counts and their lookup by game uid, and it hands their helps
// waiting for the player's answer to the helped objects on the map.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/control/help/HelpObjectLookup.h"
#include "game/view/gui/GuiFriendPanel.h"
#include "runtime/Value.h"
#include "runtime/display/DisplayContainer.h"

namespace dvk {

// What the bar needs of the program around it; each part may be left empty.
struct FriendBarLinks {
    // GUI.pushChildMapWithName: where the tutorial finds the invite button
    // and the NPC friend's row.
    std::function<void(const std::string&, const DisplayObjectPtr&)> registerNamed;
    // Game.postGameFeed.
    std::function<void(const std::string& feedId)> postFeed;
};

class GuiFriendListBar : public DisplayContainer {
public:
    static constexpr int MAX_HELP_NUM = 5;
    static constexpr int PAGE = 5;
    static constexpr double buttonWidth = 44;
    static constexpr double DAY_MS = 86400000.0;
    // The feed an invitation posts.
    static constexpr const char* INVITE_FEED = "800063";

    static std::shared_ptr<GuiFriendListBar> create(FriendBarLinks links = {});
    GuiFriendListBar() = default;

    void display();
    // The invite button "b6": a running tutorial step moves on and the
    // social container shows its invite dialog; when it answers with the
    // friends invited, the invitation is reported to the quests and posted
    // as a feed.
    void invite();
    void setFriendBar(const std::vector<Value>& friends);
    void updateFriendBar();
    void nextPage();
    void lastPage();  // the previous page
    void pageEnd();
    void pageStart();
    void nextPanel();
    void lastPanel();

    const Value* getFriendInfoByGameuid(int gameuid) const;
    int getIndexByGameuid(int gameuid);
    int getHelpnumByGameuid(int gameuid) const;
    void updateHelpInfo(int gameuid, int count = 1);
    void updateFriendList(const Value& record);
    void updateFriendListByGameuid(int gameuid, const Value& values);
    void updateInvadeInfo(int) {}
    const std::vector<Value>& friendlist() const { return list_; }

    void setVisits(IFriendVisits* visits);
    // Where friends' pending helps go: the map object a help entry names.
    void setHelpObjects(HelpObjectLookup lookup) { helpObjects_ = std::move(lookup); }
    // Hands every friend's pending helps to the helped objects again.
    void reLoadHelpInfo();
    void setStageWidth(double w) { stageWidth_ = w; }
    // Called by a row's pillage button.
    std::function<void(const Value& record)> onPillage;

    int status() const { return status_; }
    int firstIndex() const { return first_; }
    int lastIndex() const { return last_; }
    const std::array<std::shared_ptr<GuiFriendPanel>, PAGE>& rows() const { return rows_; }
    const DisplayObjectPtr& art() const { return art_; }
    DisplayObjectPtr part(const char* name) const;

private:
    void build();
    void setButtons(bool firstPrev, bool nextLast);
    int countOf(const Value& record) const;
    // The first helped object on the map gets the friend's helps to answer.
    void handOverHelps(const Value& record);

    FriendBarLinks links_;
    DisplayObjectPtr art_;
    std::array<std::shared_ptr<GuiFriendPanel>, PAGE> rows_;
    std::vector<Value> list_;
    int friendNum_ = 0;
    int first_ = 0, last_ = 0;
    int status_ = 0;
    double stageWidth_ = 1024;
    HelpObjectLookup helpObjects_;
};

}  // namespace dvk
