#pragma once
// The two pages of the arena-ranking notice, from the library
// "activity_rank": page one describes the event, page two shows the
// places' rewards, and each page's "okBtn" closes it and queues the other.
// Closing either page, by "okBtn" or its close button, reports the
// sequencer's "activityRank" finished.

#include "game/view/popup/activity/ActivityBasePopup.h"

namespace dvk {

class ActivityRankPopup : public ActivityBasePopup {
    friend class Popup;

public:
    static constexpr const char* ART = "dvk.gameUI.ActivityRankPopup";
    static constexpr const char* LIBRARY = "activity_rank";
    static constexpr double WIDTH = 593.85, HEIGHT = 500.75;
    // Queues a new page one.
    static void open();
    const ClipPtr& okButton() const { return ok_; }

protected:
    ActivityRankPopup();
    void construct() override;
    void clickToClose() override;

private:
    ClipPtr ok_;
};

class ActivityRankRewardPopup : public ActivityBasePopup {
    friend class Popup;

public:
    static constexpr const char* ART = "dvk.gameUI.ActivityRankRewardPopup";
    static constexpr const char* LIBRARY = "activity_rank";
    static constexpr double WIDTH = 576.3, HEIGHT = 556.55;
    // Queues a new page two.
    static void open();
    const ClipPtr& okButton() const { return ok_; }

protected:
    ActivityRankRewardPopup();
    void construct() override;
    void clickToClose() override;

private:
    ClipPtr ok_;
};

}  // namespace dvk
