// The end of a battle: the end test after every blow, skip, a script that
// runs out, and the result by battle type. The end test decides when the
// battle ends, the stored outcome who won.
#include <algorithm>

#include "game/services/GameServices.h"
#include "game/util/GameLog.h"
#include "game/view/battle/BattleWorld.h"
#include "game/view/battle/event/BattleWorldEvent.h"
#include "game/view/components/ui/GameSkinButtonManager.h"
#include "game/view/popup/battle/BattleRewardBox.h"

namespace dvk {

namespace {

bool down(const std::vector<std::shared_ptr<BattleCharacter>>& side) {
    return std::all_of(side.begin(), side.end(),
                       [](const auto& f) { return f->battleObject()->health() <= 0; });
}

// A closed range test, so the tutorial types must stay consecutive with no other type between
// them.
bool tutorial(int type) {
    return type >= BattleWorldOption::TUTORIAL_BATTLE1 &&
           type <= BattleWorldOption::TUTORIAL_BATTLE3;
}

}  // namespace

std::optional<std::string> BattleWorld::healthVerdict() const {
    // The player's side first: both down loses. A side without fighters is
    // down.
    if (down(players_)) return std::string(LOSE);
    if (down(enemies_)) return std::string(WIN);
    return std::nullopt;
}

// Empty means that no outcome is stored, which callers must keep apart from a lost battle.
std::optional<std::string> BattleWorld::outcomeResult() const {
    if (!winer_) return std::nullopt;
    return std::string(winer_->playerWon() ? WIN : LOSE);
}

// True comes only from the call that ends the battle. Afterwards resultInfo_ is filled and the
// answer is false again, so false does not mean that the fight goes on. Fighters still waiting in
// waittingReLiveBcs also hold the end back.
bool BattleWorld::isBatleOver() {
    if (!reply_ || !resultInfo_.empty() || !waittingReLiveBcs.empty()) return false;
    std::optional<std::string> verdict = healthVerdict();
    if (!verdict) return false;
    if (std::optional<std::string> outcome = outcomeResult(); outcome && *outcome != *verdict) {
        GameLog::printError("battle scene: the fighters' health says ", *verdict,
                            " but the server's outcome is ", *outcome,
                            "; the fighters take the outcome's states");
        trace("disagree " + *verdict + " " + *outcome);
        applyOutcome(*winer_);
        verdict = outcome;
    }
    // From here on the battle counts as ended: a further end test or a skip sees the filled result
    // and returns.
    resultInfo_ = *verdict;
    trace("verdict " + resultInfo_);
    watchdog_.dispose();
    for (const auto& f : players_)
        if (f->battleObject()->health() > 0) f->setState(BattleObject::IDLE, f->ceil());
    if (skipButton_) {
        skipClickable_ = false;
        GameSkinButtonManager::getInstance().enabledButton(skipButton_, false);
    }
    // The result waits one second on screen and is captured by value.
    after(1000, [this, r = resultInfo_] { showResult(r); });
    return true;
}

// The army list is read by cell index and for the winning side only. If the player won and army[2]
// survived with nowhealth 40, the player's fighter on cell 2 stands idle with 40. The losers, and
// winners without a surviving entry, die.
void BattleWorld::applyOutcome(const BattleOutcome& outcome) {
    auto stand = [&](const std::vector<std::shared_ptr<BattleCharacter>>& side, bool winners) {
        for (const auto& f : side) {
            const int cell = f->battleObject()->ceilIndex;
            const bool survives = winners && cell >= 0 &&
                                  static_cast<std::size_t>(cell) < outcome.army.size() &&
                                  outcome.army[static_cast<std::size_t>(cell)].survived;
            if (survives) {
                // Health has to come before the state, since setState turns a fighter without
                // health to DIE whatever is asked.
                f->battleObject()->setHealth(
                    outcome.army[static_cast<std::size_t>(cell)].nowhealth);
                f->setState(BattleObject::IDLE, f->ceil());
            }
        }
        // The deaths follow in a second pass, once the side's survivors have their health and
        // stand idle.
        for (const auto& f : side) {
            const int cell = f->battleObject()->ceilIndex;
            const bool survives = winners && cell >= 0 &&
                                  static_cast<std::size_t>(cell) < outcome.army.size() &&
                                  outcome.army[static_cast<std::size_t>(cell)].survived;
            if (!survives) {
                f->battleObject()->setHealth(0);
                f->setState(BattleObject::DIE, f->ceil());
            }
        }
    };
    const bool won = outcome.playerWon();
    stand(players_, won);
    stand(enemies_, !won);
    // Logs one entry per fighter, such as "settled P2 40" and its state; the cast drops any
    // fraction of the health.
    for (const auto* side : {&players_, &enemies_})
        for (const auto& f : *side)
            trace("settled " + std::string(f->isPlayerBattleCharacter() ? "P" : "E") +
                  std::to_string(f->battleObject()->ceilIndex) + " " +
                  std::to_string(static_cast<long long>(f->battleObject()->health())) + " " +
                  f->state());
}

void BattleWorld::applyRemainingAmounts() {
    // Without an outcome the rest of the script gives the end state: the
    // steps not entered yet apply their amounts at once.
    if (!reply_) return;
    auto hit = [&](bool player, int cell, double delta) {
        if (BattleCharacter* f = fighterAt(player, cell)) {
            BattleObject& m = *f->battleObject();
            // Damage to a fighter already down is dropped, while a positive amount is still added.
            if (delta < 0 && m.health() <= 0) return;
            m.setHealth(m.health() + delta);
        }
    };
    // playerStrikes names the striking side, and the defender is looked up on the other. If the
    // player's cell 1 hits enemy cell 3 for 20 with back_damage 5, enemy 3 loses 20 and player 1
    // loses 5.
    auto blow = [&](const std::optional<BattleBlow>& b, bool playerStrikes) {
        if (!b) return;
        BattleOrder o;
        o.takeBlow(b);
        hit(!playerStrikes, b->defenser, -o.damage);
        // Skill 4 takes its first effect entry from the striker itself. Skills 1 and 5 change no
        // health through their entries; for other skills the entries hit the defender's side.
        if (o.skill == 4 && !o.skillEffects.empty())
            hit(playerStrikes, b->attacker, -o.skillEffects.front().damage);
        else if (o.skill != 1 && o.skill != 5)
            for (const SkillEffectEntry& e : o.skillEffects)
                hit(!playerStrikes, e.index, -e.damage);
        if (o.back_damage > 0) hit(playerStrikes, b->attacker, -o.back_damage);
    };
    // The step at index_ has already been entered, so the count starts one later; including it
    // would apply its amounts twice.
    for (std::size_t i = index_ + 1; i < reply_->battleInfo.size(); ++i) {
        const BattleStep& s = reply_->battleInfo[i];
        // Within a step the order is healing, formation skill, blow, return blow. It matters
        // because damage to a fighter already down is dropped.
        if (s.zhenfaRevert)
            for (const FormationEntry& e : s.zhenfaRevert->entries())
                hit(s.zhenfaRevert->playerHealed(), e.index, e.health_inc);
        if (s.zhenfaSkill) {
            const bool p = s.zhenfaSkill->playerCasts();
            const std::int32_t id = s.zhenfaSkill->skillId();
            for (const FormationEntry& e : s.zhenfaSkill->entries()) {
                // Formation skill 1 hurts the side facing the caster and 4 heals the caster's own;
                // other ids leave health alone here.
                if (id == 1) hit(!p, e.index, -e.damage);
                if (id == 4) hit(p, e.index, e.health_inc);
            }
        }
        blow(s.attack, true);
        blow(s.attackBack, false);
    }
    // States are set once, after the sums are done, so no hit or death clip starts for the steps
    // in between.
    for (const auto* side : {&players_, &enemies_})
        for (const auto& f : *side)
            f->setState(f->battleObject()->health() > 0 ? BattleObject::IDLE : BattleObject::DIE,
                        f->ceil());
}

void BattleWorld::settle(const char* why) {
    skip_ = true;
    // Pending timers and the watchdog go first, so that no delayed step acts on fighters already
    // settled.
    watchdog_.dispose();
    timers_.clear();
    std::string result;
    if (winer_) {
        applyOutcome(*winer_);
        result = winer_->playerWon() ? WIN : LOSE;
    } else {
        applyRemainingAmounts();
        // A tutorial battle counts as won; nothing else without an outcome.
        result = option_ && tutorial(option_->battletype) ? WIN : LOSE;
    }
    resultInfo_ = result;
    trace(std::string(why) + " " + resultInfo_);
    // Shown at once, without the pause that a battle fought to its end gets.
    showResult(resultInfo_);
}

// Does nothing before the reply has come or once a result stands, so repeated skips settle the
// battle only once.
void BattleWorld::skipFlash() {
    if (!reply_ || !resultInfo_.empty()) return;
    if (option_ && tutorial(option_->battletype)) {
        GameLog::print("battle scene: a scripted tutorial battle cannot be skipped");
        return;
    }
    if (host_.enableSkipBar) host_.enableSkipBar(false);
    settle("skip");
}

void BattleWorld::runOut() {
    GameLog::printError("battle scene: the script ran out at step ", static_cast<double>(index_),
                        " before a side was down; it ends as its outcome says");
    settle("ran out");
}

void BattleWorld::showResult(const std::string& result) {
    services().root().hideMask();
    if (host_.enableSkipBar) host_.enableSkipBar(false);
    const int type = option_ ? option_->battletype : -1;
    trace("result " + result);
    // Tutorial battles show no result box: they return to the home map and then tell the help that
    // the step is done.
    if (tutorial(type)) {
        hiBattleUI();
        services().root().enterMapWorld("HOME", "DEFAULT");
        if (result == LOSE && host_.startHomeMusic) host_.startHomeMusic();
        services().help().onFinishedCurrentStep();
        return;
    }
    const bool known = type == BattleWorldOption::ATTACK_BOSS ||
                       type == BattleWorldOption::REPLAY_PVE || type == BattleWorldOption::PVP ||
                       type == BattleWorldOption::PILLAGE;
    if (!known) return;
    // Only a boss attack that was won reaches the region map; a replay of one does not.
    if (result == WIN && type == BattleWorldOption::ATTACK_BOSS)
        services().screens().pveRegionMapWon();
    trace("result box");
    if (host_.showResultBox)
        host_.showResultBox();
    else
        queueBattleRewardBox();
}

// The loot drop, the counter-damage and the end notice below are the
// scene's own, though no battle uses them yet.

void BattleWorld::addAttackRewardItem(const BattleCharacter* fighter, const Value& reward) {
    if (!reward.isObject()) return;
    const Point centre = main_->localToGlobal(Point{WORLDWIDTH / 2, WORLDHEIGHT / 2});
    loot_.attach(host_.lootLayer, host_.lootHud, nullptr, centre);
    // Stays empty without a fighter, leaving only the centre attached above as a known place.
    std::optional<Point> at;
    if (fighter) at = fighter->localToGlobal(Point{0, 0});
    loot_.addAttackRewardItem(at, reward);
}

void BattleWorld::addBattleLootIcon(DisplayObjectPtr icon) {
    if (!icon) return;
    ++loots;
    // The wait shrinks with the icons still pending: the first gets the full time, a second added
    // meanwhile half of it, a third a third.
    after(BattleLootHandOff::APPEAR_WITHIN_MS / loots, [this, icon] {
        --loots;
        // The layer is held weakly. If it is gone the icon is dropped, but the count above has
        // already gone down.
        if (auto layer = host_.lootLayer.lock()) layer->addChild(icon);
    });
}

void BattleWorld::dealBackHealthAndReward(BattleCharacter& striker, std::int32_t backDamage) {
    BattleObject& m = *striker.battleObject();
    const double back = backDamage;
    // The number shown stops at the health left: 50 back damage against 30 health shows 30. It
    // must be worked out before the health is lowered.
    showNumber(striker, "-", static_cast<std::int32_t>(std::min(m.health(), back)), "type1");
    m.setHealth(m.health() - back);
    if (m.health() <= 0) striker.setState(BattleObject::DIE, striker.ceil());
}

void BattleWorld::sendEndNotice() {
    const char* type = battleSceneType_ == PVP_BATTLE ? BattleWorldEvent::BATTLE_PVP_OVER
                       : battleSceneType_ == PVP_INVADE_BATTLE
                           ? BattleWorldEvent::BATTLE_INVADE_OVER
                       : battleSceneType_ == PVE_BATTLE ? BattleWorldEvent::BATTLE_PVE_OVER
                                                        : nullptr;
    // Other scene types have no end event, so nothing is sent for them.
    if (!type) return;
    BattleWorldEvent notice(type);
    dispatchEvent(notice);
}

}  // namespace dvk
