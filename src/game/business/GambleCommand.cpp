/*
 * Copies gamble and horse race replies into the player's state and refreshes the matching popup.
 * For gambling, the act remembered from the request decides which parts of the reply are read.
 * State is written before popups refresh and before the callback runs, so both see the new values.
 */
#include "game/business/GambleCommand.h"

#include "game/business/TimeQueueReply.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/GameUtils.h"
#include "game/model/player/Player.h"
#include "game/services/GameServices.h"

namespace dvk {

void GambleCommand::onSuccess(const Value& data) {
    Player* p = GameObjectManager::getInstance().activePlayer();
    if (p) {
        if (act_ == GETGAMBLE) {
            p->assignGamble(data["gamble"]);
        } else if (act_ == GETEXCHAGE) {
            p->assignGamble(data["gamble"]);
            p->assignGambleExchange(data["gambleexchange"]);
        } else if (act_ == EXCHANGE) {
            p->updatagamble(data["gamble"]);
            if (data.has("reward")) GameUtils::addReward(data["reward"]);
            services().popups().initGambleExchange();
        } else if (act_ == GAMBLE) {
            p->updatagamble(data["gamble"]);
            timequeue::setPoints(data["points"]);
            services().popups().updataGamble();
        }
    }
    // Runs even without an active player, so the callback cannot assume that the reply was stored.
    if (callback_) callback_(data);
}

void HorseRacingCommand::onSuccess(const Value& data) {
    if (data.has("user_horse_race"))
        GameObjectManager::getInstance().horseRaceInfo = data["user_horse_race"];
    if (callback_) callback_(data);
}

}  // namespace dvk
