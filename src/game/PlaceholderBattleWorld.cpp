/*
 * Carries a battle entry from its option to the ready notice: init stores the option and schedules
 * BATTLE_READY, and whoever listens for that event then calls startBattle or doBattleStuff. The
 * pre-battle popup at the end holds an option until startFight hands it to the callback it was
 * built with.
 */
#include "game/PlaceholderBattleWorld.h"

#include "game/model/battle/BattleOptionStarters.h"
#include "game/util/GameLog.h"
#include "runtime/Runtime.h"

namespace dvk {

// Dropping the timer keeps a notice still waiting from an earlier init from going out. The option
// stays, so battleWorldMapOptions goes on returning the last one.
void PlaceholderBattleWorld::dispose() {
    ready_.dispose();
    reply_ = Value();
}

void PlaceholderBattleWorld::init(const BattleWorldOption& option) {
    option_ = option;
    // Quest and invasion starters hand over records without formations: the
    // fighters stand as the player's default formation places them.
    if (battleoptions::fillMissingFormations(*option_, battleoptions::defaultFormation()))
        GameLog::print("battle: a side without formation takes the default formation");
    // Even a delay of 0 lets init return before the listeners run.
    ready_ = Runtime::scheduler().timeout(0, [this] { dispatch(BATTLE_READY); });
}

void PlaceholderBattleWorld::startBattle() {
    if (!option_) return;
    int t = option_->battletype;
    // The tutorial types are tested as a range, so their constants must stay consecutive.
    bool known =
        t == BattleWorldOption::ATTACK_BOSS || t == BattleWorldOption::REPLAY_PVE ||
        t == BattleWorldOption::PILLAGE || t == BattleWorldOption::PVP ||
        (t >= BattleWorldOption::TUTORIAL_BATTLE1 && t <= BattleWorldOption::TUTORIAL_BATTLE3);
    if (!known) {
        GameLog::printError("unkown battle type!!!");
        return;
    }
    GameLog::print("battle: type ", t, " on map ", option_->mapid,
                   " (no playback in this build)");
}

void PlaceholderBattleWorld::doBattleStuff(const Value& reply) {
    // A nullish reply leaves the stored one in place.
    if (reply.isNullish()) return;
    reply_ = reply;
}

void DirectPreBattlePopup::queue() {
    GameLog::print("pre-battle: map ", option_.mapid,
                   " chosen (no pre-battle screen in this build)");
}

void DirectPreBattlePopup::startFight() {
    if (enter_) enter_(option_);
}

}  // namespace dvk
