#pragma once
// The quest completion banner while it is not built: a finished quest's Item
// rewards reach the player once (a quest already paid is never paid again)
// and a message box names the banner.

#include <set>
#include <string>

namespace dvk {

class Quest;

class StandInQuestBanner {
public:
    static constexpr const char* BANNER = "Quest completion banner";
    void show(const Quest& quest);
    bool paid(const std::string& questId) const { return paid_.count(questId) > 0; }

private:
    std::set<std::string> paid_;
};

}  // namespace dvk
