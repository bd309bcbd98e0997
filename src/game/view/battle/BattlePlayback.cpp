// The playback of a battle script: per step the energy gauges, a formation
// heal, a formation skill with its clips and up to two blows, each with its
// crit skill and counter-blow. Every amount comes from the script.
#include <algorithm>
#include <cmath>
#include <set>

#include "game/quest/TaskActions.h"
#include "game/model/CritSkill.h"
#include "game/model/ZhenFaSkill.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/PlayerPet.h"
#include "game/services/GameServices.h"
#include "game/util/GameLog.h"
#include "game/util/MapConfig.h"
#include "game/view/battle/BattleWorld.h"
#include "game/view/battle/ClipFrames.h"
#include "game/view/gui/ClipFrameTween.h"
#include "game/view/tooltip/BaseScrollingTextSprite.h"
#include "game/view/tooltip/BitmapNumberScrollingTextSprite.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/tween/Tween.h"
#include "sound/TavroSoundManager.h"

namespace dvk {

namespace {

// Builds the short label of a cell for traces and logs, so the player's cell 4 reads "P4" and the
// enemy's cell 0 reads "E0".
std::string cellName(bool player, int cell) {
    return std::string(player ? "P" : "E") + std::to_string(cell);
}

std::string nameOf(const BattleCharacter& f) {
    return cellName(f.isPlayerBattleCharacter(), f.battleObject()->ceilIndex);
}

// Health is kept as a double, so traces round it to the nearest whole number with halves going
// away from zero: 12.5 is written as "13".
std::string number(double v) {
    return std::to_string(static_cast<long long>(std::llround(v)));
}

}  // namespace

// A. Start.
void BattleWorld::doBattleStuff(const Value& reply) {
    // A null reply starts nothing: no timer is set and the state stays as it was.
    if (reply.isNullish()) return;
    doBattleStuff(BattleReply::read(reply));
}

// Takes the script over and starts its playback. The outcome has to be settled before questReports
// runs, because the reports of a won battle depend on winer_.
void BattleWorld::doBattleStuff(BattleReply reply) {
    // The outcome comes from the battle command; a reply played without one
    // (the arena's given directly, a pillage) carries its own.
    if (!winer_ && reply.winer) {
        // Only these two spellings count as an outcome. With any other word winer_ stays empty, so
        // the battle plays on but reports no win.
        if (reply.winer->winer == "attacker" || reply.winer->winer == "defenser")
            winer_ = reply.winer;
        else
            GameLog::printError("battle scene: a damaged outcome (winer) is treated as absent");
    }
    reply_ = std::move(reply);
    prepareSkipButton();
    questReports();
    state_ = IDLE;
    index_ = 0;
    skip_ = false;
    trace("play " + std::to_string(reply_->battleInfo.size()) + " steps");
    armWatchdog();
    // The first step waits a second. The wait goes through after(), so leaving the battle in that
    // second cancels the start.
    after(1000, [this] { enterStepAt(0); });
}

// Sends the quest reports at the start of the playback, not at its end. The reports about
// participation go out whatever the outcome, those about a victory only when winer_ says the
// player won.
void BattleWorld::questReports() {
    IQuestService& quests = services().quests();
    auto report = [&](const char* action, const std::string& item, std::int32_t count) {
        trace(std::string("report ") + action + " " + item + " " + std::to_string(count));
        quests.updateQuestsTasks(action, item, false, count, true);
    };
    // Each kind is reported once however many fighters share it: a side of kinds A, A and B sends
    // two participation reports, while the report after the loop still counts three fighters.
    std::set<std::string> kinds;
    for (const auto& f : players_)
        if (kinds.insert(f->battleObject()->kindId()).second)
            report(TaskActions::SOLDIER_PARTICIPATE_BATTLE, f->battleObject()->kindId(), 1);
    report(TaskActions::USERSOMESOLDIERTOBATTLE, "", static_cast<std::int32_t>(players_.size()));
    // Without an outcome nothing counts as won.
    if (!winer_ || !winer_->playerWon() || !option_) return;
    const std::int32_t mapId = Value(option_->mapid).toInt32();
    trace("report checkBattleQuest " + std::to_string(mapId));
    quests.checkBattleQuest(mapId);
    if (option_->battletype == BattleWorldOption::PILLAGE) report(TaskActions::WIN_PVP, "", 1);
    // A won arena battle gives one or two reports. The rise in rank comes first and only when the
    // option says so; the win itself follows in either case.
    if (option_->battletype == BattleWorldOption::PVP) {
        if (option_->uprank) report(TaskActions::UP_RANKING, "", 1);
        report(TaskActions::WIN_RANKING_BATTLE, "", 1);
    }
}

// B. Entering a step.
void BattleWorld::enterStepAt(std::size_t index) {
    // Every move to another step comes through here, so this check ends the chain once the
    // playback is skipped or the reply has been dropped.
    if (skip_ || !reply_) return;
    index_ = index;
    // An index equal to the step count means the script is used up. A script without steps gets
    // here with index 0 and runs out at once.
    if (index_ >= reply_->battleInfo.size()) {
        runOut();
        return;
    }
    // Which half of the step comes first is decided here. If step 0 holds nothing but an enemy
    // blow, it is still entered as the player's: dealOrder finds no fighters, and nextBlow then
    // enters the enemy half of the same step. A later step of that kind goes straight to
    // enterEnemyStep and leaves the gauges alone.
    const BattleStep& step = reply_->battleInfo[index_];
    // A step with a formation skill, a blow of the player's side or only a
    // formation heal is the player's; the first step always is.
    if (index_ == 0 || step.zhenfaSkill || step.attack || step.zhenfaRevert)
        enterPlayerStep();
    else
        enterEnemyStep();
}

// Finds the fighter in a cell of the given side, or null for an empty cell. A fallen fighter is
// still found, so callers that care must look at its health.
BattleCharacter* BattleWorld::fighterAt(bool player, int cell) const {
    return player ? getPlayerBattleCharacterByIndex(cell) : getEnemyBattleCharacterByIndex(cell);
}

// The script names both cells of a blow by number only, so the side comes from playerStrikes: the
// striker is looked up on that side and the struck fighter on the opposite one. Without a blow
// both pointers become null, which clears the fighters of the step before.
void BattleWorld::setFighters(const std::optional<BattleBlow>& blow, bool playerStrikes) {
    order_.attackingBattleCharacter = blow ? fighterAt(playerStrikes, blow->attacker) : nullptr;
    order_.attackedBattleCharacter = blow ? fighterAt(!playerStrikes, blow->defenser) : nullptr;
    order_.takeBlow(blow);
    // Every blow gets a number of its own. checkIsRoundOver compares it with the numbers stored
    // for the striker and the struck fighter, so a late report from an earlier blow does not end
    // this one.
    order_.seq = ++seq_;
}

// Loads the player's half of the step into order_, brings the gauges up to date and then deals the
// order. Formation skill and formation heal are part of this half, even when the enemy is the one
// who casts.
void BattleWorld::enterPlayerStep() {
    if (skip_) return;
    armWatchdog();
    const BattleStep& step = reply_->battleInfo[index_];
    trace("step " + std::to_string(index_) + " player");
    order_.type = BattleOrder::PLAYERODER;
    setFighters(step.attack, true);
    order_.zhenfaSkill = step.zhenfaSkill;
    order_.zhenfaRevert = step.zhenfaRevert;
    order_.attacker_energy = step.attacker_energy;
    order_.defenser_energy = step.defenser_energy;
    order_.round = step.round;
    // Kept for steps that end without a blow. There is no striker to ask then, so nextBlow is told
    // by this flag which half of the step has just passed.
    enteredAsPlayer_ = true;
    // The order is dealt only after the gauges, and not from here while a current skill takes over
    // the run or waittingReLiveBcs still holds fighters.
    initSkillEnegyBar(step.attacker_energy, step.defenser_energy, [this] {
        if (skills_.getCurrentSkill() && skills_.run([this] { return isBatleOver(); })) return;
        if (!waittingReLiveBcs.empty()) return;
        dealOrder(false);
    });
}

// Loads the enemy's half of the step at index_, either as a step of its own or after the player's
// blow of the same step. The gauges are not touched here.
void BattleWorld::enterEnemyStep() {
    if (skip_) return;
    armWatchdog();
    const BattleStep& step = reply_->battleInfo[index_];
    trace("step " + std::to_string(index_) + " enemy");
    order_.type = BattleOrder::AIODER;
    setFighters(step.attackBack, false);
    // The formation parts belong to the player's half. If they stayed in order_, dealOrder would
    // play the skill and apply the heal a second time in the same step.
    order_.zhenfaSkill.reset();
    order_.zhenfaRevert.reset();
    enteredAsPlayer_ = false;
    dealOrder(false);
}

// C. Gauges.
void BattleWorld::initSkillEnegyBar(int player, int enemy, std::function<void()> then) {
    // The bar joins the hud with the first step rather than when the scene is built, and layout
    // centres it once it is there.
    if (energyBar_ && host_.hud && energyBar_->parent() != host_.hud) {
        host_.hud->addChild(energyBar_);
        layout();
    }
    if (skipButton_ && !skipButton_->visible()) skipButton_->setVisible(true);
    // The number shows the value itself with a floor of 0, while the gauge is held to frames 1 to
    // 100: a value of 130 reads "130" on frame 100, and -5 reads "0" on frame 1.
    auto show = [&](bool forPlayer, int value) {
        const char* barName = forPlayer ? "playerBar" : "enemyBar";
        if (auto bar = energyBar_ ? energyBar_->getChild<DisplayContainer>(barName) : nullptr)
            if (auto num = bar->getChild<TextField>("num"))
                num->setText(std::to_string(std::max(0, value)));
        ClipFrameTween& gauge = forPlayer ? *playerGauge_ : *enemyGauge_;
        if (gauge.clip()) gauge.tweenTo(std::clamp(value, 1, 100), 0.5);
        trace(std::string("gauge ") + (forPlayer ? "player " : "enemy ") + std::to_string(value));
    };
    // Has to be worked out before shownPlayerEnergy_ is overwritten, because the wait at the end
    // depends on it.
    const bool playerChanges = player != shownPlayerEnergy_;
    if (playerChanges) {
        shownPlayerEnergy_ = player;
        show(true, player);
    }
    if (enemy != shownEnemyEnergy_) {
        shownEnemyEnergy_ = enemy;
        show(false, enemy);
    }
    if (!then) return;
    // The half second is the time the gauge takes to move. A change of the enemy's gauge alone
    // does not hold the battle up.
    if (playerChanges)
        after(500, std::move(then));
    else
        then();
}

// D. Playing an order.
void BattleWorld::dealOrder(bool counter) {
    if (skip_) return;
    armWatchdog();
    // A formation heal is applied before anything else, also in a step
    // without a blow; a counter-blow does not heal again.
    if (!counter && order_.zhenfaRevert) applyFormationHeal(*order_.zhenfaRevert);
    // Nothing to show in this half, for instance in a step with only a heal, so the playback moves
    // on without waiting.
    if (!order_.hasFighters() && !order_.zhenfaSkill) {
        nextBlow(enteredAsPlayer_);
        return;
    }
    if (order_.zhenfaSkill && !counter) {
        playFormationSkill([this, counter] { afterFormationSkill(counter); });
        return;
    }
    afterFormationSkill(counter);
}

// The point where the blow starts, with or without a formation skill before it. The skill may have
// felled one of the two fighters, which is why their health is looked at here and not when the
// order was loaded.
void BattleWorld::afterFormationSkill(bool counter) {
    if (skip_) return;
    BattleCharacter* striker = order_.attackingBattleCharacter;
    BattleCharacter* struck = order_.attackedBattleCharacter;
    // A fallen fighter neither strikes nor is struck: its blow is left out.
    if (striker && struck &&
        (striker->battleObject()->isDie() || struck->battleObject()->isDie())) {
        GameLog::print("battle: step ", static_cast<double>(index_), " blow of a fallen fighter (",
                       nameOf(*striker), " on ", nameOf(*struck), ") left out");
        trace("blow left out " + nameOf(*striker) + " " + nameOf(*struck));
        order_.attackingBattleCharacter = order_.attackedBattleCharacter = nullptr;
        // A counter-blow that is left out does not reach onAttackFadeOutOVer, where the mark is
        // normally cleared. It is cleared here instead, or the next blow would be taken for a
        // counter-blow. The way on follows the side that opened the exchange.
        if (counter) {
            counterMark_ = false;
            if (isBatleOver()) return;
            nextBlow(stepStrikerIsPlayer_);
            return;
        }
    }
    // Reached without a blow in the step, or after the check above has emptied the order. The
    // formation skill may have decided the battle, so that is asked before moving on.
    if (!order_.hasFighters()) {
        if (isBatleOver()) return;
        nextBlow(enteredAsPlayer_);
        return;
    }
    if (order_.skill > 0) {
        critCaption([this, counter] { approach(counter); });
        return;
    }
    approach(counter);
}

// Announces a crit for one second above the striker and then runs the continuation. Without a
// cursor layer nothing is drawn, but the second still passes, so the timing of the battle stays
// the same.
void BattleWorld::critCaption(std::function<void()> then) {
    BattleCharacter& striker = *order_.attackingBattleCharacter;
    DisplayContainer* layer = host_.cursorLayer;
    trace("caption CritSkill_" + std::to_string(order_.skill) + " " + nameOf(striker));
    if (layer) {
        auto caption = std::make_shared<TextField>();
        TextFormat f;
        f.font = "arial";
        f.size = 24;
        f.color = 0xffff00;
        f.bold = true;
        caption->setFormat(f);
        caption->setAutoSize(AutoSize::Center);
        caption->setText(text("CritSkill_" + std::to_string(order_.skill)));
        Point head = headOf(striker, *layer);
        caption->setX(head.x - caption->width() / 2);
        caption->setY(head.y);
        layer->addChild(caption);
        Tween::to(std::static_pointer_cast<Tweenable>(caption), 1.0,
                  TweenVars().by("y", -50).ease(ease::linear));
        // The continuation is wrapped so that it first takes the caption away. It holds the
        // caption weakly and so does not keep it alive once the layer has let go of it.
        auto weakCaption = std::weak_ptr<TextField>(caption);
        then = [then = std::move(then), weakCaption] {
            if (auto c = weakCaption.lock()) c->removeFromParent();
            then();
        };
        if (auto pre =
                std::dynamic_pointer_cast<Clip>(makeArt("com.dvk.skill.CritSkillPreaction"))) {
            // The clip sits half the fighter's height below the head: for a fighter 120 high that
            // is 60 lower than the caption.
            Point low =
                headOf(striker, *layer, (striker.clip() ? striker.clip()->height() : 0) / 2);
            pre->setX(low.x);
            pre->setY(low.y);
            pre->gotoAndPlay(1);
            layer->addChild(pre);
            // Listed so that dispose can take the clip off if the battle is left before its last
            // frame; otherwise the frame listener below removes it.
            effectClips_.push_back(pre);
            auto weak = std::weak_ptr<Clip>(pre);
            battleListeners_ += pre->listen(display_event::ENTER_FRAME, [weak](Event&) {
                auto c = weak.lock();
                if (c && c->currentFrame() >= c->totalFrames()) c->removeFromParent();
            });
        }
    }
    after(1000, std::move(then));
}

// Pays for the crit, settles what it costs the striker and sends the striker towards its target.
// Both fighters must be set, as they are dereferenced without a check.
void BattleWorld::approach(bool counter) {
    if (skip_) return;
    BattleCharacter& striker = *order_.attackingBattleCharacter;
    BattleCharacter& struck = *order_.attackedBattleCharacter;
    if (order_.skill > 0) {
        const CritSkill* crit =
            GameObjectManager::getInstance().getCritSkillById(std::to_string(order_.skill));
        if (!crit)
            GameLog::printError("battle: no crit skill record ", static_cast<double>(order_.skill),
                                "; its blow plays without its energy");
        // Without a record the crit costs nothing. With one the cost comes off the value shown
        // last: 60 shown and a cost of 25 leave 35. No continuation is passed, so the blow does
        // not wait for the gauge.
        const int energy = crit ? crit->energy : 0;
        if (striker.isPlayerBattleCharacter())
            initSkillEnegyBar(shownPlayerEnergy_ - energy, shownEnemyEnergy_, nullptr);
        else
            initSkillEnegyBar(shownPlayerEnergy_, shownEnemyEnergy_ - energy, nullptr);
    }
    striker.dealSkillRound();
    struck.dealSkillRound();
    // Crit 4 hurts its own user first, by the damage of the first effect entry. This happens
    // before the strike, because a striker that falls by it must not strike any more.
    if (order_.skill == 4 && !order_.skillEffects.empty()) {
        const std::int32_t self = order_.skillEffects.front().damage;
        changeHealth(striker, -self);
        showNumber(striker, "-", self, "type1");
        if (striker.battleObject()->isDie()) {
            // Its own crit felled it: the blow is left out.
            order_.attackingBattleCharacter = order_.attackedBattleCharacter = nullptr;
            if (isBatleOver()) return;
            nextBlow(counter ? stepStrikerIsPlayer_ : enteredAsPlayer_);
            return;
        }
    }
    const Pet* pet = striker.battleObject()->pet();
    // Cleared before any state is set, so that reports left over from the blow before do not count
    // towards this one.
    strikerDone_ = struckDone_ = false;
    // A fighter of this corps strikes from its own cell. It has no approach to play, so the strike
    // follows directly.
    if (pet && pet->corps_id == 2) {
        onAttackFadeOutOVer();
        return;
    }
    const bool pre = striker.battleObject()->kindId() == "910103" && order_.skill > 0;
    trace("state " + nameOf(striker) + " " +
          (pre ? BattleObject::PREATTACK : BattleObject::ATTACKFADEOUT));
    // Nothing is scheduled after this. The blow goes on when onAttackFadeOutOVer is called, and
    // the watchdog covers the wait.
    striker.setState(pre ? BattleObject::PREATTACK : BattleObject::ATTACKFADEOUT, striker.ceil());
}

// E. Formation heal.
void BattleWorld::applyFormationHeal(const FormationHeal& heal) {
    const bool player = heal.playerHealed();
    for (const FormationEntry& e : heal.entries()) {
        BattleCharacter* f = fighterAt(player, e.index);
        if (!f) continue;
        if (f->battleObject()->health() <= 0) break;
        changeHealth(*f, e.health_inc);
        showNumber(*f, "+", e.health_inc, "type1");
    }
}

// F. Formation skill effect.
void BattleWorld::playFormationSkill(std::function<void()> then) {
    // A copy, because the clips run over many frames and the listener must not depend on what
    // order_ holds by then.
    const FormationSkillCast cast = *order_.zhenfaSkill;
    const bool playerCasts = cast.playerCasts();
    // The first tutorial battle plays skill 1 whatever number its script carries.
    const std::int32_t id =
        option_ && option_->battletype == BattleWorldOption::TUTORIAL_BATTLE1 ? 1 : cast.skillId();
    const ZhenFaSkill* record =
        GameObjectManager::getInstance().zhenfaSkillMap().find(std::to_string(id));
    trace("formation " + std::to_string(id) + (playerCasts ? " player" : " enemy"));
    ClipPtr attacking, attacked;
    std::string key;
    if (record) {
        key = record->base_cache_key;
        attacking = effectClip(key + "_attacking");
        attacked = effectClip(key + "_attacked");
    } else {
        GameLog::printError("battle: no formation skill record ", static_cast<double>(id));
    }
    // Both clips are needed, since the second one starts from the end of the first. If either is
    // missing, the amounts are applied at once and the battle continues in the same call.
    if (!attacking || !attacked) {
        // Played without its clips; its amounts still count.
        GameLog::printError("battle: formation skill ", static_cast<double>(id),
                            " plays without its clips");
        applyFormationEffect(id, cast);
        then();
        return;
    }
    // Sound is an extra here: without a sound manager or an address template nothing plays, and an
    // exception from the manager is logged so that it cannot stop the battle.
    auto playSound = [this](const std::string& name) {
        const std::string templ = MapConfig::getInstance().getValue("sound_assets_url");
        if (!host_.sound || templ.empty()) return;
        try {
            host_.sound->playStreamingSound(name, MapConfig::fillTemplate(templ, name),
                                            TavroSoundManager::BATTLE_MUSIC_GROUP, true, 1);
        } catch (const std::exception& e) {
            GameLog::print("battle: formation sound ", name, ": ", e.what());
        }
    };
    // The clip is a child of main_, which layout scales and shifts. The middle of the stage
    // therefore has to be converted into main_'s own coordinates.
    Stage* stage = host_.stage ? host_.stage : view_->stage();
    Point centre{WORLDWIDTH / 2, WORLDHEIGHT / 2};
    if (stage)
        centre = main_->globalToLocal({stage->stageWidth() / 2.0, stage->stageHeight() / 2.0});
    attacking->setX(centre.x);
    attacking->setY(centre.y);
    attacking->setScaleX(playerCasts ? 1 : -1);
    if (auto* frames = dynamic_cast<ClipFrames::FrameClip*>(attacking.get()))
        frames->setFacingLeft(!playerCasts);
    // Skill 1 lands on the opponents, every other skill on the caster's own side. Comparing this
    // with the caster gives the grid: skill 1 cast by the enemy is false == false, so the player's
    // grid; skill 4 cast by the player is true == true, the player's grid again.
    const bool onCaster = id != 1;
    const bool onPlayerGrid = onCaster == playerCasts;
    // Cell 4 is the middle of the three by three cells, so the effect is centred on the whole
    // side.
    DisplayObjectPtr cell = onPlayerGrid ? getPlayerCeil(4) : getEnemyCeil(4);
    Point at = cell ? main_->globalToLocal(grid_->localToGlobal({cell->x(), cell->y()}))
                    : Point{WORLDWIDTH / 2, WORLDHEIGHT / 2};
    // Off the stage the global conversion is not used. The grid lies directly in main_ at GRID_X
    // and GRID_Y, so adding that offset gives the same kind of position.
    if (cell && !grid_->stage()) at = {GRID_X + cell->x(), GRID_Y + cell->y()};
    attacked->setX(at.x);
    attacked->setY(at.y);
    attacked->setScaleX(onPlayerGrid ? -1 : 1);
    if (auto* frames = dynamic_cast<ClipFrames::FrameClip*>(attacked.get()))
        frames->setFacingLeft(onPlayerGrid);
    attacked->gotoAndStop(1);
    effectClips_.push_back(attacking);
    effectClips_.push_back(attacked);
    main_->addChild(attacking);
    attacking->gotoAndPlay(1);
    playSound(key + "_attacking");
    // The token is replaced when the battle is left or has stalled. A frame event that still
    // arrives afterwards finds it expired and does nothing.
    auto alive = std::weak_ptr<int>(token_);
    // The listeners hang on the clips themselves. Holding the clips weakly keeps them from owning
    // each other in a ring that would never be freed.
    std::weak_ptr<Clip> weakAttacking = attacking, weakAttacked = attacked;
    // Shared between the frames, so that the amounts are applied once although the condition below
    // holds for the last frames in a row.
    auto applied = std::make_shared<bool>(false);
    battleListeners_ +=
        attacking->listen(display_event::ENTER_FRAME,
                          [this, alive, weakAttacking, weakAttacked, playSound, key](Event&) {
                              auto a = weakAttacking.lock();
                              auto b = weakAttacked.lock();
                              // The parent check makes the change of clips happen once: after the
                              // first clip has been taken off, further frame events stop here.
                              if (!alive.lock() || !a || !b || !a->parent()) return;
                              if (a->currentFrame() < a->totalFrames()) return;
                              a->stop();
                              a->removeFromParent();
                              main_->addChild(b);
                              b->gotoAndPlay(1);
                          });
    battleListeners_ += attacked->listen(
        display_event::ENTER_FRAME,
        [this, alive, weakAttacked, applied, id, cast, playSound, key, then](Event&) {
            auto b = weakAttacked.lock();
            if (!alive.lock() || !b || !b->parent() || skip_) return;
            const int f = b->currentFrame(), last = b->totalFrames();
            // The amounts come 20 frames before the end, so that the numbers rise while the effect
            // is still visible: in a clip of 60 frames that is from frame 40 on.
            if (!*applied && last > 20 && f >= last - 20) {
                *applied = true;
                applyFormationEffect(id, cast);
                playSound(key + "_attacked");
            }
            if (f < last) return;
            // Taken off before the continuation runs. Later frame events then stop at the parent
            // check, and the battle is not continued twice.
            b->stop();
            b->removeFromParent();
            if (!*applied)
                GameLog::printError("battle: the formation clip ", key,
                                    "_attacked has 20 frames or fewer; its amounts are not shown");
            then();
        });
}

// Applies the result of a formation skill without any clip, which lets playFormationSkill use it
// both during the effect and when the clips are missing.
void BattleWorld::applyFormationEffect(std::int32_t skillId, const FormationSkillCast& cast) {
    if (skip_) return;
    const bool player = cast.playerCasts();
    const auto& entries = cast.entries();
    switch (skillId) {
        case 1:
            for (const FormationEntry& e : entries) {
                // The damaging skill looks its cells up on the side opposite the caster; the
                // skills below use the caster's own side.
                BattleCharacter* f = fighterAt(!player, e.index);
                if (!f) continue;
                if (f->battleObject()->health() <= 0) break;
                changeHealth(*f, -e.damage);
                showNumber(*f, "-", e.damage, "type1");
            }
            break;
        case 2:
        case 3:
            // These two only show a word over the fighters named. No strength or defence is
            // changed here.
            for (const FormationEntry& e : entries)
                if (BattleCharacter* f = fighterAt(player, e.index))
                    showWord(*f, skillId == 2 ? "attackUp" : (player ? "defenceUp" : "defenceUps"),
                             30, nullptr, f->ceil());
            break;
        case 4:
            for (const FormationEntry& e : entries)
                if (BattleCharacter* f = fighterAt(player, e.index)) {
                    changeHealth(*f, e.health_inc);
                    showNumber(*f, "+", e.health_inc, "type1");
                }
            break;
        // Other skill numbers have no amounts to apply. Their clips may still have played.
        default:
            break;
    }
}

// G. The blow, with the fighter view.
void BattleWorld::onAttackFadeOutOVer() {
    if (skip_ || !order_.hasFighters()) return;
    armWatchdog();
    BattleCharacter& striker = *order_.attackingBattleCharacter;
    BattleCharacter& struck = *order_.attackedBattleCharacter;
    // Marks the striker as belonging to this blow. Without it checkIsRoundOver would discard the
    // striker's report, and the blow would wait for the watchdog.
    strikerSeq_ = order_.seq;
    const char* state = order_.skill > 0 ? BattleObject::CRITICAL_ATTACK : BattleObject::ATTACK;
    trace("state " + nameOf(striker) + " " + state + " " + nameOf(struck));
    striker.setState(state, struck.ceil());
    // Only the opening blow records its side. By the time of a counter-blow the fighters are
    // swapped, and nextBlow still needs to know who opened the exchange. The mark is cleared here
    // because the counter-blow has now begun.
    if (!counterMark_) {
        stepStrikerIsPlayer_ = striker.isPlayerBattleCharacter();
    } else {
        counterMark_ = false;
        showWord(striker, "attackBack", 24, host_.cursorLayer, striker.currentCeil());
    }
}

// Shows a damage number and leaves the health as it is. The number rises over the struck fighter
// of the current order; target is used only when the order has none.
void BattleWorld::dealHealthAndReward(BattleCharacter& target, std::int32_t amount,
                                      const std::string& style) {
    BattleCharacter* shown =
        order_.attackedBattleCharacter ? order_.attackedBattleCharacter : &target;
    showNumber(*shown, "-", amount, style);
}

// The blow number is stored before the state is set, so that a report arriving as a result of the
// state already finds it.
void BattleWorld::attackedSoldierBeAttacked(BattleCharacter& target, const std::string& state,
                                            std::int32_t part) {
    lastHitSeq_[&target] = order_.seq;
    target.setState(state, target.ceil(), part);
    trace("health " + nameOf(target) + " " + number(target.battleObject()->health()));
}

// Spreads a crit over further fighters on the struck fighter's side, each with the damage of its
// own entry. Crits 1, 4 and 5 are not spread; the entries of crit 4 are used on the striker in
// approach.
void BattleWorld::dealCritSkill(std::int32_t skill, bool) {
    if (skip_ || order_.skillEffects.empty() || skill == 1 || skill == 4 || skill == 5) return;
    BattleCharacter* struck = order_.attackedBattleCharacter;
    if (!struck) return;
    const bool playerSide = struck->isPlayerBattleCharacter();
    for (const SkillEffectEntry& e : order_.skillEffects) {
        BattleCharacter* f = fighterAt(playerSide, e.index);
        if (!f) continue;
        if (f->battleObject()->health() <= 0) break;
        // Each fighter reached by the spread is marked with this blow, but checkIsRoundOver still
        // waits only for the striker and the struck fighter of the order.
        lastHitSeq_[f] = order_.seq;
        f->setState(BattleObject::ATTACKED, f->ceil(), e.damage);
        trace("health " + nameOf(*f) + " " + number(f->battleObject()->health()));
        showNumber(*f, "-", e.damage, "type2");
    }
}

// Gathers the reports that a fighter has finished its part. A blow ends when both the striker and
// the struck fighter have reported, in either order; once a result is recorded, reports are
// ignored.
void BattleWorld::checkIsRoundOver(BattleCharacter& fighter) {
    if (skip_ || !reply_ || !resultInfo_.empty()) return;
    const bool isStriker = &fighter == order_.attackingBattleCharacter;
    const bool isStruck = &fighter == order_.attackedBattleCharacter;
    auto hit = lastHitSeq_.find(&fighter);
    // A report counts only with the number of the current blow. If the current blow is 7 and the
    // fighter was last hit in blow 6, its report is logged and dropped.
    if (isStriker && strikerSeq_ == order_.seq) {
        strikerDone_ = true;
    } else if (isStruck && hit != lastHitSeq_.end() && hit->second == order_.seq) {
        struckDone_ = true;
    } else {
        GameLog::print("battle: a report of ", nameOf(fighter), " from an earlier blow ignored");
        return;
    }
    if (!strikerDone_ || !struckDone_) return;
    // Cleared before going on, because onRoundOver can start the next blow within this same call.
    strikerDone_ = struckDone_ = false;
    onRoundOver();
}

void BattleWorld::onRoundOver() {
    armWatchdog();
    BattleCharacter* striker = order_.attackingBattleCharacter;
    BattleCharacter* struck = order_.attackedBattleCharacter;
    // Crit 2 is shown by its striker and crit 10 by the fighter who was struck. For other crits,
    // or without a record, the playback goes straight on to onAttackedOver.
    BattleCharacter* shows = order_.skill == 2 ? striker : order_.skill == 10 ? struck : nullptr;
    const CritSkill* crit =
        shows ? GameObjectManager::getInstance().getCritSkillById(std::to_string(order_.skill))
              : nullptr;
    if (shows && crit) {
        // The callback is guarded, so a skill display that ends after the battle was left does not
        // continue it.
        shows->onUseSkill(*crit, order_.round, guard([this] { onAttackedOver(); }));
        return;
    }
    onAttackedOver();
}

// H. After a blow.
void BattleWorld::onAttackedOver() {
    if (skip_) return;
    if (isBatleOver()) return;
    // Crit 18 gives the striker back half the damage of the first effect entry, rounded up: 15
    // gives 7.5 and so 8.
    if (order_.skill == 18 && !order_.skillEffects.empty() && order_.attackingBattleCharacter) {
        const auto regained =
            static_cast<std::int32_t>(std::ceil(order_.skillEffects.front().damage / 2.0));
        changeHealth(*order_.attackingBattleCharacter, regained);
        showNumber(*order_.attackingBattleCharacter, "+", regained, "type2");
    }
    // Turns the order round for the counter-blow. Setting back_damage to 0 keeps the counter-blow
    // from being answered in turn, and clearing the skill and its effects lets it run as a plain
    // blow.
    if (order_.back_damage > 0 && !counterMark_) {
        counterMark_ = true;
        std::swap(order_.attackingBattleCharacter, order_.attackedBattleCharacter);
        order_.damage = order_.back_damage;
        order_.back_damage = 0;
        order_.skill = 0;
        order_.skillEffects.clear();
        // The same two fighters take part again with their roles exchanged, so only a new number
        // tells their new reports from late ones.
        order_.seq = ++seq_;
        trace("counter");
        dealOrder(true);
        return;
    }
    nextBlow(stepStrikerIsPlayer_);
}

// After the player's half comes the enemy's blow of the same step, if the script has one; after
// the enemy's half comes the next step. A step with both blows is thus entered twice with the same
// index.
void BattleWorld::nextBlow(bool strikerIsPlayer) {
    if (skip_ || !reply_) return;
    if (!strikerIsPlayer) {
        enterStepAt(index_ + 1);
        return;
    }
    if (index_ < reply_->battleInfo.size() && reply_->battleInfo[index_].attackBack)
        enterEnemyStep();
    else
        enterStepAt(index_ + 1);
}

// I. Texts.
void BattleWorld::showNumber(BattleCharacter& f, const char* sign, std::int32_t amount,
                             const std::string& style) {
    // An amount of 0 shows nothing, not even in the trace.
    if (amount == 0) return;
    trace(std::string("number ") + nameOf(f) + " " + sign + std::to_string(amount) + " " + style);
    if (!host_.hud) return;
    auto rising = std::make_shared<BitmapNumberScrollingTextSprite>();
    rising->addBitmapTextString(sign + std::to_string(amount), style);
    Point head = headOf(f, *host_.hud);
    rising->setX(head.x);
    rising->setY(head.y);
    host_.hud->addChild(rising);
    rising->showAndDestroy(2, 0, -50);
}

// Lets a word rise from a fighter's cell, or from the fighter itself without a cell. Without a
// layer the stage is used.
void BattleWorld::showWord(BattleCharacter& f, const std::string& key, int size,
                           DisplayContainer* layer, DisplayObjectPtr cell) {
    trace("word " + nameOf(f) + " " + key);
    DisplayContainer* into = layer ? layer : static_cast<DisplayContainer*>(host_.stage);
    if (!into) return;
    auto word = std::make_shared<BaseScrollingTextSprite>();
    auto line = word->addLine(text(key), size, 0xff0000);
    if (line) {
        TextFormat fmt = line->format();
        fmt.bold = true;
        line->setFormat(fmt);
    }
    // The word starts at the cell when there is one. For a counter-blow beside a cell 90 wide it
    // moves 90 to the left for a player's striker and 90 to the right for an enemy's.
    Point p{f.x(), f.y()};
    if (cell && cell->parent()) {
        p = {cell->x(), cell->y()};
        // A counter-blow's striker stands a cell in front of its target.
        if (key == "attackBack" && f.battleObject()->pet() &&
            f.battleObject()->pet()->corps_id != 2)
            p.x += (f.isPlayerBattleCharacter() ? -1 : 1) * cell->width();
        // Coordinates are converted only when both sides share a stage; otherwise the position
        // stays in the cell's own parent.
        if (cell->stage() && cell->stage() == into->stage())
            p = into->globalToLocal(cell->parent()->localToGlobal(p));
    }
    const double height = f.clip() ? f.clip()->height() : 0;
    word->setX(p.x);
    word->setY(p.y - height);
    into->addChild(word);
    word->showAndDestroy(2, 0, -60);
}

// A negative delta hurts and a positive one heals. The model is changed directly, without a state
// or a number, so callers show the number themselves.
void BattleWorld::changeHealth(BattleCharacter& f, double delta) {
    BattleObject& m = *f.battleObject();
    m.setHealth(m.health() + delta);
    trace("health " + nameOf(f) + " " + number(m.health()));
}

// Moves the scene out and back twice: out until 0.2 s, back until 0.4, out until 0.6, then slowly
// home until 1.4.
void BattleWorld::shake() {
    Tween::killTweensOf(main_.get());
    // The movement starts from the place layout chose, not from the current one. A shake that
    // interrupts another would otherwise leave the scene displaced.
    const double x = layoutX_, y = layoutY_;
    auto target = std::static_pointer_cast<Tweenable>(main_);
    Tween::to(target, 0.2, TweenVars().to("x", x + 5).to("y", y + 5).ease(ease::sineInOut));
    // The later parts must not overwrite, or they would cancel the earlier ones that move the same
    // two properties.
    Tween::to(target, 0.2,
              TweenVars().to("x", x).to("y", y).delay(0.2).overwrite(false).ease(ease::sineInOut));
    Tween::to(target, 0.2,
              TweenVars()
                  .to("x", x + 5)
                  .to("y", y + 5)
                  .delay(0.4)
                  .overwrite(false)
                  .ease(ease::sineInOut));
    Tween::to(target, 0.8, TweenVars().to("x", x).to("y", y).delay(0.6).overwrite(false));
}

}  // namespace dvk
