/*
 * Shows the promotion reward and adds it to the local player while the screen is being built. The
 * open call creates and queues the screen, finishConstruction fills in the art and then runs
 * credit, and clickToClose tells the activity sequence to go on. When the art fails, open reports
 * the activity finished itself, so the sequence does not wait for a screen that never appears.
 */
#include "game/view/popup/activity/PromotionPopup.h"

#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/model/player/PlayerPet.h"
#include "game/services/GameServices.h"
#include "game/util/GameLog.h"
#include "game/view/popup/PopupArtError.h"
#include "game/view/popup/PopupButtons.h"
#include "game/view/popup/PopupManager.h"

namespace dvk {

void PromotionPopup::open(const Value& res) {
    try {
        PopupManager::instance().addPopup(Popup::create<PromotionPopup>(res));
    } catch (const PopupArtError& e) {
        GameLog::printError("promotion screen: ", e.what());
        // The reward is the server's either way; the sequence moves on.
        services().popups().finishActivity("promotion");
    }
}

PromotionPopup::PromotionPopup(Value res) : GeneralPopup(WIDTH, HEIGHT, ART), res_(std::move(res)) {
    setAlignType(PopupManager::TOP);
}

// Credit comes last, so a PopupArtError from the lookups above it ends the build before the
// player's totals change.
void PromotionPopup::finishConstruction() {
    GeneralPopup::finishConstruction();
    rewardBtn_ = artChild<Clip>("RewardBtn");
    std::weak_ptr<DisplayObject> self = ptr();
    registerPopupButton(
        rewardBtn_,
        [this, self] {
            // The lock keeps the screen alive until clickToClose returns, even if closing drops
            // its last other owner.
            if (auto keep = self.lock()) clickToClose();
        },
        REWARD_LABEL);
    titleText().setText(TITLE);
    auto points = artChild<TextField>("pointsText");
    auto panel = artChild<DisplayObject>("moneyPanel");
    const std::int32_t money = res_["money"].toInt32();
    if (money > 0) {
        points->setText("X" + std::to_string(money));
    } else {
        panel->setVisible(false);
        points->setVisible(false);
    }
    credit();
}

// The server has granted the reward already; the client only catches up.
void PromotionPopup::credit() {
    auto& registry = GameObjectManager::getInstance();
    Player* player = registry.activePlayer();
    // Without an active player nothing is credited, pets included.
    if (!player) return GameLog::printError("promotion screen: no active player to credit");
    const std::int32_t money = res_["money"].toInt32();
    // updatePlayer gets the new total, not the difference: 40 points and a money of 10 are written
    // as 50.
    if (money > 0) registry.updatePlayer("points", Value(player->points + money));
    const Value& pets = res_["pet"];
    if (pets.isArray()) {
        for (const Value& entry : pets.asArray()) {
            auto pet = std::make_shared<PlayerPet>();
            pet->setItemid(entry["itemid"].toString());
            pet->setIso_x(-1);
            pet->setIso_y(-1);
            pet->setDataid(entry["dataid"].toInt32());
            registry.addUserPet(std::move(pet));
        }
    }
    const std::int32_t coin = res_["coin"].toInt32();
    registry.updatePlayer("coin", Value(player->coin + coin));
}

void PromotionPopup::clickToClose() {
    onClickClose();
    services().popups().finishActivity("promotion");
}

}  // namespace dvk
