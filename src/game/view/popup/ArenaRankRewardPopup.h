#pragma once
// The arena rank notice after login: the player's arena rank, the first
// reward of that rank's bracket with its count and the count of the second
// (empty when the bracket has one reward). Building it applies the reward
// the server sent, whether or not the notice has come on screen yet; once
// shown, any click on the stage or its close button closes it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/view/popup/GeneralPopup.h"
#include "runtime/EventDispatcher.h"
#include "runtime/Value.h"

namespace dvk {

struct PvpReward;

class ArenaRankRewardPopup : public GeneralPopup {
    friend class Popup;

public:
    static constexpr const char* ART = "dvk.gameUI.ArenaRankRewardPopup";
    static constexpr double ICON_SIDE = 50;

    // The bracket of a rank: the first row in ascending id order whose rank
    // is at least the player's, else the row of the largest id; null without rows.
    static const PvpReward* bracketOf(std::int32_t rank);
    // A notice for the reply's unclaimed arena reward (its data names the
    // player and has status 0), queued; nullptr for any other object.
    static std::shared_ptr<ArenaRankRewardPopup> queue(const Value& userArenaReward);

    std::int32_t rank() const { return rank_; }
    const PvpReward* bracket() const { return bracket_; }
    std::string text(const char* child) const;
    const DisplayObjectPtr& rewardIcon() const { return icon_; }
    void activate() override;
    void deactivate() override;
    void dispose() override;

protected:
    explicit ArenaRankRewardPopup(const Value& userArenaReward);
    void init() override;
    void finishConstruction() override;

private:
    Value reward_;
    std::int32_t rank_ = 0;
    const PvpReward* bracket_ = nullptr;
    DisplayObjectPtr icon_;
    ListenerHandle stageClick_;
};

}  // namespace dvk
