#pragma once
// The box that ends a battle: the outcome, the experience gained, the gear
// or item won, and the ways out of the battle. It reads the battle it ends
// through the battle port when it is made and keeps what it needs, since
// leaving the battle clears the scene. When the reply brings a drop, a chest
// falls in first and the player opens it to see the result. The rewards are
// added once, when the result shows (or when the box closes before that).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/model/battle/BattleReply.h"
#include "game/view/popup/GeneralPopup.h"
#include "runtime/Scheduler.h"
#include "runtime/display/TextField.h"

namespace dvk {

class Image;

class BattleRewardBox : public GeneralPopup {
    friend class Popup;

public:
    static constexpr const char* ART = "dvk.gameUI.battleResult";
    static constexpr const char* CLOSED_CHEST = "box1";
    static constexpr const char* OPEN_CHEST = "box2";
    // The chest's name in the tutorial's registry.
    static constexpr const char* CHEST_NAME = "RewardBox";
    static constexpr double CHEST_W = 120, CHEST_H = 110;
    static constexpr double DROP_SECONDS = 0.5;
    static constexpr double OPEN_DELAY_MS = 500;
    static constexpr double PICTURE_SIDE = 90;

    bool won() const { return result_ == "win"; }
    bool resultShown() const { return resultShown_; }
    bool paid() const { return paid_; }
    // The chest (none without a drop) and whether a click opens it now.
    const SpritePtr& chest() const { return chest_; }
    bool chestClickable() const;
    bool chestOpened() const { return chestOpened_; }
    // The gear or item picture of a won drop (none otherwise).
    const std::shared_ptr<Image>& rewardPicture() const { return picture_; }
    std::int32_t shownPlayerExp() const { return shown_.player; }
    std::int32_t shownPetExp() const { return shown_.pets; }
    TextField& text(const std::string& name) const;
    const ClipPtr& againButton() const { return b1_; }
    const ClipPtr& closeBoxButton() const { return b2_; }

    // The chest's click, battle again ("b1") and close ("b2", the control).
    void openChest();
    void battleAgain();
    void onClickClose() override;
    void dispose() override;
    // On screen: the tutorial's pointer inside "b2" when the page asked for it.
    void activate() override;

protected:
    BattleRewardBox();
    void finishConstruction() override;

private:
    void dropChest();
    void showResult();
    void pointInsideClose();
    void payOnce();
    void layOutExperience(bool oneColumn);
    void leaveBattle();
    void returnFromPillage();
    void againByType();

    std::string result_;
    BattleReward reward_;
    RegularReward regular_;
    std::int32_t type_ = -1;
    std::string islandId_;
    bool tutorial_ = false;

    bool resultShown_ = false, paid_ = false, chestOpened_ = false, chestLanded_ = false;
    bool leaving_ = false;
    bool pointWhenShown_ = false;
    struct Shown {
        std::int32_t player = 0, pets = 0;
    } shown_;
    std::optional<std::string> dropName_;
    SpritePtr chest_;
    std::shared_ptr<Image> chestPicture_;
    std::shared_ptr<Image> picture_;
    ClipPtr b1_, b2_;
    TimerHandle openTimer_;
};

// Makes a new result box for the battle the battle port holds and queues it
// as a modal popup.
void queueBattleRewardBox();

}  // namespace dvk
