#pragma once
// The horse race's result box of the library "horse_race": the rank and the
// reward of the race just run. Closing it, by "ok" or its close button,
// first calls the race screen back and then closes.

#include <functional>
#include <string>

#include "game/view/popup/activity/ActivityBasePopup.h"

namespace dvk {

class HorseRewardPopup : public ActivityBasePopup {
    friend class Popup;

public:
    static constexpr const char* ART = "dvk.gameUI.HorseRewardPopup";
    static constexpr const char* LIBRARY = "horse_race";
    static constexpr double WIDTH = 338.05, HEIGHT = 268.7;

    int rank() const { return rank_; }
    // The reward id of the rank, a rank outside 1 to 4 taken at the nearest end.
    const std::string& rewardId() const { return rewardId_; }
    const ClipPtr& okButton() const { return ok_; }

protected:
    HorseRewardPopup(std::function<void()> callback, int rank, std::string ids);
    void construct() override;
    void clickToClose() override;

private:
    std::function<void()> callback_;
    int rank_;
    std::string ids_, rewardId_;
    ClipPtr ok_;
};

// Fills a reward cell from a HorseRacingReward row: a 55 by 55 icon at 7, 7
// as the cell's second child and the cell's "count" ("1" for gear, else the
// reward's count). Returns the icon added, or nullptr (logged).
DisplayObjectPtr fillHorseRewardCell(const ClipPtr& cell, const std::string& rewardId);

}  // namespace dvk
