#pragma once
// The login activity's gift panel, opened from the HUD's points box: five
// days, each claimed ("Received" and its got icon), claimable (a claim
// button) or still ahead (the button darkened and idle), with the day's
// gift from row 1 of the activity gifts. One panel lives for the run; it
// is filled when first built, so days reached later in the run show once
// the program starts again. Without a login activity or gift row 1 all
// five days show ahead and no gifts (logged).

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "game/view/popup/GeneralPopup.h"
#include "game/view/popup/activity/LoginRewardRules.h"

namespace dvk {

class Image;

class DailyLoginReward : public GeneralPopup {
    friend class Popup;

public:
    static constexpr const char* ART = "dvk.gameUI.DailyLoginReward";
    static constexpr int DAYS = 5;
    // Where the gift picture of a day goes in its day panel.
    static constexpr double PICTURE_X = 10, PICTURE_Y = 34, PICTURE_WIDTH = 117,
                            PICTURE_HEIGHT = 157;

    // Publishes the claim buttons for the tutorial ("ui_main_dailyReward_accept" + day).
    using Publish = std::function<void(const std::string&, DisplayObjectPtr)>;
    static void setPublish(Publish publish);

    // The run's panel, built on first use (nullptr when its art is missing, logged).
    static std::shared_ptr<DailyLoginReward> instance();
    // Queues the run's panel.
    static void open();
    // Forgets the run's panel (a new run, or a test).
    static void reset();

    // Claims day 1 to 5: sends the claim, marks the day received and closes.
    void claim(int day);
    void onClickClose() override;
    void activate() override;

    loginrules::DayState state(int day) const { return states_.at(day - 1); }
    ClipPtr dayPanel(int day) const;
    ClipPtr claimButton(int day) const;
    // The day's gift picture, or nullptr when its gift shows none.
    std::shared_ptr<Image> picture(int day) const { return pictures_.at(day - 1); }
    void dispose() override;

protected:
    DailyLoginReward();
    void finishConstruction() override;

private:
    void fillDay(int day, int loginday, const std::string& step,
                 const std::optional<loginrules::Gift>& gift);
    void showGift(int day, const ClipPtr& panel, const loginrules::Gift& gift);
    void markReceived(int day);

    std::array<loginrules::DayState, DAYS> states_{};
    std::array<std::shared_ptr<Image>, DAYS> pictures_{};
};

}  // namespace dvk
