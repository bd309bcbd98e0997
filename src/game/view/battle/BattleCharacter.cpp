/*
 * Plays a fighter's part in a battle as a state machine driven by its clip. setState settles the
 * model's state, health and cell, then buildClip swaps the clip and its frame listener. onFrame
 * turns clip labels into hits on the scene, and at the last frame endOfClip picks the next state
 * and reports to the scene. The scene's current battle order supplies the attacker, the target and
 * the damage for these steps. Set-up waits until the fighter reaches the stage, and after dispose
 * the set-up, clip building and frame handling do nothing.
 */
#include "game/view/battle/BattleCharacter.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "game/control/animation/AnimationController.h"
#include "game/model/CritSkill.h"
#include "game/model/Pet.h"
#include "game/model/battle/BattleWorldOption.h"
#include "game/model/player/PlayerPet.h"
#include "game/util/GameLog.h"
#include "game/util/MapConfig.h"
#include "game/view/battle/ClipFrames.h"
#include "game/view/battle/HealthProgressBar.h"
#include "game/view/battle/IBattleScene.h"
#include "game/view/battle/event/BattleCharacterReadyEvent.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/SymbolRegistry.h"
#include "sound/TavroSoundManager.h"

namespace dvk {

namespace {

bool isAttack(const std::string& s) {
    return s == BattleObject::ATTACK || s == BattleObject::CRITICAL_ATTACK;
}

// Rounds the quotient up: 100 over 3 hits gives 34. The division is done in double because integer
// division would drop the fraction first.
std::int32_t ceilDiv(std::int32_t d, int n) {
    return static_cast<std::int32_t>(std::ceil(static_cast<double>(d) / n));
}

// A point of `from` in the coordinates of `to`; the plain position when the
// two are not on one stage.
Point pointIn(const DisplayObject& from, Point p, const DisplayObject& to) {
    if (from.stage() && from.stage() == to.stage()) return to.globalToLocal(from.localToGlobal(p));
    return {from.x() + p.x, from.y() + p.y};
}

}  // namespace

// The last part is what remains after the rounded-up ones, so the parts add up to d exactly: 10
// over 3 hits gives 4, 4 and 2. With n of 1 or less the damage stays whole.
std::vector<std::int32_t> BattleCharacter::splitDamage(std::int32_t d, int n) {
    if (n <= 1) return {d};
    std::int32_t part = ceilDiv(d, n);
    std::vector<std::int32_t> parts(static_cast<std::size_t>(n - 1), part);
    parts.push_back(d - (n - 1) * part);
    return parts;
}

BattleCharacter::BattleCharacter(std::shared_ptr<BattleObject> model, IBattleScene& scene,
                                 ClipFactory art)
    : model_(std::move(model)), scene_(scene), art_(std::move(art)) {
    if (!art_) {
        // The global symbols, drawn once per class and shared by every fighter.
        static const ClipFactory global = ClipFrames::cached(
            [](const std::string& name) { return SymbolRegistry::global().createClip(name); });
        art_ = global;
    }
    // The model holds a plain pointer back to its view, so the destructor has to clear it.
    model_->owner = this;
    ceil_ = model_->character_type == BattleObject::ENEMY ? scene_.getEnemyCeil(model_->ceilIndex)
                                                          : scene_.getPlayerCeil(model_->ceilIndex);
    currentCeil_ = ceil_;
    // A fighter already dead when made does not wait for the stage, so setUp never gives it a bar
    // or a ready event.
    if (model_->state != BattleObject::DIE)
        added_ = listen(display_event::ADDED_TO_STAGE, [this](Event&) {
            // The listener serves once; being taken off the stage and added again does not run the
            // set-up a second time.
            added_.dispose();
            setUp();
        });
}

BattleCharacter::~BattleCharacter() {
    // Another view may have taken over the same model since, and its pointer must stay. Only a
    // pointer to this view is cleared.
    if (model_->owner == this) model_->owner = nullptr;
}

// Without a pet the result is 0, which matches neither of the special cases, 2 and 5, tested in
// this class.
int BattleCharacter::corps() const {
    const Pet* pet = model_->pet();
    return pet ? pet->corps_id : 0;
}

bool BattleCharacter::attacking() const {
    return isAttack(model_->state);
}

bool BattleCharacter::isAttackingCharacter() const {
    return scene_.currentBattleOrder().attackingBattleCharacter == this;
}

void BattleCharacter::setUp() {
    if (setUp_ || disposed_) return;
    setUp_ = true;
    healthBar_ = std::make_shared<HealthProgressBar>(
        model_->pet(), model_->character_type == BattleObject::PLAYER);
    healthBar_->setProgress(model_->health(), model_->petHealth());
    // The bar is a child of the scene's main container, not of the fighter. It therefore does not
    // move with the fighter: repositionHealthBar has to place it and dropHealthBar has to take it
    // off.
    scene_.mainContainerSprite().addChild(healthBar_);
    setStateName(model_->state);
    setState(model_->state, ceil_);
    // Sent last, so that a listener finds the bar and the first clip already in place.
    BattleCharacterReadyEvent ready;
    dispatchEvent(ready);
}

// Changes the name only; the picture stays until buildClip runs. oldState_ reaches one step back,
// so two calls in a row lose the state before the first.
void BattleCharacter::setStateName(const std::string& state) {
    oldState_ = model_->state;
    model_->state = state;
}

void BattleCharacter::showHealth(double current, double maximum) {
    if (healthBar_) healthBar_->setProgress(current, maximum);
}

// Unlike setState, this leaves the model's health and the current cell as they are and only swaps
// in the death clip.
void BattleCharacter::setDie() {
    setStateName(BattleObject::DIE);
    buildClip();
}

void BattleCharacter::setState(const std::string& requested, const DisplayObjectPtr& cell,
                               double damage) {
    // A fighter without health turns any requested state into DIE. To bring one back, the caller
    // must set its health before calling setState.
    setStateName(model_->health() <= 0 ? BattleObject::DIE : requested);
    const std::string state = model_->state;
    if (isAttack(state)) {
        // Corps 2 strikes from its home cell. The others take the given cell, and place then moves
        // them one cell width aside from it.
        DisplayObjectPtr stand = corps() == 2 ? ceil_ : cell;
        currentCeil_ = attackCeil_ = stand;
        if (corps() == 5) showAvatar();
    } else if (state == BattleObject::ATTACKED || state == BattleObject::ATTACKED2 ||
               state == BattleObject::SKILLATTACKED) {
        // Fractions count against the fighter: damage of 12.3 takes 13.
        model_->setHealth(model_->health() - std::ceil(damage));
        // Only ATTACKED may be played on the cell passed in; the other two hit states stay on the
        // home cell.
        currentCeil_ = state == BattleObject::ATTACKED && cell ? cell : ceil_;
        // This second name change leaves the hit state in oldState_. endOfClip reads it there to
        // tell a death by skill from a death by a blow.
        if (model_->health() <= 0) setStateName(BattleObject::DIE);
    } else if (state == BattleObject::DIE) {
        model_->setHealth(0);
    } else if (cell) {
        // In the remaining states a given cell becomes the new home, not just a place to stand for
        // one clip. An empty cell changes nothing.
        ceil_ = currentCeil_ = cell;
    }
    // Guards and hit count belong to one clip. A guard left over from the last attack would
    // swallow the same label in the next one.
    std::fill(std::begin(guards_), std::end(guards_), 0);
    hits_ = 1;
    buildClip();
}

void BattleCharacter::buildClip() {
    if (disposed_) return;
    // The old listener goes before the new clip comes, since buildClip is often reached from that
    // very listener through endOfClip and setState.
    frames_.dispose();
    if (clip_) removeChild(clip_.get());
    clip_.reset();
    parts_.clear();
    const std::string& state = model_->state;
    const std::string suffix =
        state == BattleObject::SKILLATTACKED ? BattleObject::ATTACKED : state;
    const std::string className = model_->base_cache_key() + "_" + suffix;
    clip_ = art_(className);
    clipMissing_ = !clip_;
    if (isAttack(state)) {
        if (clip_) {
            // Distinct labels count as hits, so a label found on several frames counts once. A
            // clip without labels still gets one hit.
            std::set<std::string> labels;
            for (const auto& [frame, label] : clip_->labels()) labels.insert(label);
            hits_ = std::max<int>(1, static_cast<int>(labels.size()));
        }
        const BattleOrderView& order = scene_.currentBattleOrder();
        std::int32_t d = order.damage;
        // The parts are capped at the target's whole health points as they stand now: damage 50
        // against health 30.7 is split as 30. onFrame's own shares come from the uncapped order
        // damage.
        if (order.attackedBattleCharacter)
            d = std::min<std::int32_t>(
                d, static_cast<std::int32_t>(
                       std::trunc(order.attackedBattleCharacter->battleObject()->health())));
        parts_ = splitDamage(std::max(d, 0), hits_);
    }
    if (clipMissing_) {
        GameLog::printError("battle fighter: no clip ", className, " (", model_->base_cache_key(),
                            ", ", state, "); it ends on the next frame");
    } else {
        clip_->setScaleX(isPlayerBattleCharacter() ? -1 : 1);
        // Cached frames turn to their flipped copies: the same picture,
        // painted as a plain copy.
        if (auto* frames = dynamic_cast<ClipFrames::FrameClip*>(clip_.get()))
            frames->setFacingLeft(isPlayerBattleCharacter());
        clip_->gotoAndStop(1);
    }
    place();
    if (clip_) clip_->gotoAndPlay(1);
    // Tells onFrame that the new clip has not been handled yet, whatever frame it first sees.
    started_ = false;
    frames_ = listen(display_event::ENTER_FRAME, [this](Event&) { onFrame(); });
    repositionHealthBar();
    scene_.sortDepthByCeil();
    if (clip_) addChild(clip_);
}

void BattleCharacter::place() {
    // An attack without a given cell leaves currentCeil_ empty; the home cell stands in for it.
    DisplayObjectPtr cell = currentCeil_ ? currentCeil_ : ceil_;
    if (!cell) return;
    DisplayObject* parentOfCell = cell->parent();
    Point p = parentOfCell
                  ? pointIn(*parentOfCell, {cell->x(), cell->y()}, scene_.characterContainer())
                  : Point{cell->x(), cell->y()};
    // The player's fighters stop one cell width to the left of the target's cell, the enemy's one
    // to the right. With a cell 80 wide at x 400 that is 320 or 480.
    if (attacking() && corps() != 2 && ceil_) {
        const double width = ceil_->width();
        p.x += isPlayerBattleCharacter() ? -width : width;
    }
    setX(p.x);
    setY(p.y);
}

void BattleCharacter::onFrame() {
    if (disposed_) return;
    const BattleOrderView& order = scene_.currentBattleOrder();
    if (clipMissing_) {
        // A missing attack clip deals its whole damage as one hit first.
        if (attacking() && order.attackedBattleCharacter) {
            scene_.dealHealthAndReward(*order.attackedBattleCharacter, order.damage, "type1");
            hit(false);
        }
        endOfClip();
        return;
    }
    if (!clip_) return;
    const int f = clip_->currentFrame();
    const ClipFrame* frame = clip_->frame(f);
    const std::string label = frame ? frame->label : std::string();
    BattleCharacter* target = order.attackedBattleCharacter;
    const bool crit = model_->state == BattleObject::CRITICAL_ATTACK;
    const std::int32_t share = ceilDiv(order.damage, hits_);
    if (label == "attacked" && !guards_[0]) {
        // Storing the frame number marks the label as used, frame numbers starting at 1. Later
        // frames with the same label then do not strike again.
        guards_[0] = f;
        if (target)
            scene_.dealHealthAndReward(*target, crit ? share : order.damage,
                                       crit ? "type2" : "type1");
        hit(false);
    }
    if (label == "attacked1" && !guards_[1]) {
        guards_[1] = f;
        if (target)
            scene_.dealHealthAndReward(*target, corps() == 2 ? order.damage : share, "type2");
        // The step effects go with the closing hit. In a clip with "attacked" and "attacked1"
        // hits_ is 2 and they come here; a third label, "attacked2", makes hits_ 3 and they wait
        // for it.
        hit(hits_ <= 2);
    }
    if (label == "attacked2" && !guards_[2]) {
        guards_[2] = f;
        if (target) scene_.dealHealthAndReward(*target, share, "type2");
        hit(true);
    }
    // The hits above call into the scene, which can lead back to this fighter and dispose it, so
    // the clip is checked again.
    if (!clip_) return;
    if (f == clip_->totalFrames()) {
        endOfClip();
        return;
    }
    // A clip made inside a frame's handlers is first handled past its frame
    // 1: its first handling is its start.
    if (f == 1 || !started_) {
        started_ = true;
        startOfClip();
    }
}

void BattleCharacter::hit(bool effects) {
    BattleCharacter* target = scene_.currentBattleOrder().attackedBattleCharacter;
    if (!parts_.empty()) {
        // The part is taken off the list before the scene is called, because a call that leads
        // back into buildClip clears and refills parts_. Once the parts are used up, further hits
        // change nothing here.
        std::int32_t part = parts_.front();
        parts_.erase(parts_.begin());
        if (target) scene_.attackedSoldierBeAttacked(*target, BattleObject::ATTACKED, part);
    }
    if (effects) stepEffects();
}

void BattleCharacter::stepEffects() {
    const BattleOrderView& order = scene_.currentBattleOrder();
    if (order.skill > 0) scene_.dealCritSkill(order.skill, corps() == 2);
    if (model_->state == BattleObject::CRITICAL_ATTACK) scene_.shake();
}

void BattleCharacter::endOfClip() {
    // A copy, since setState below overwrites the model's state while the branches still depend on
    // the old one.
    const std::string state = model_->state;
    const BattleOrderView& order = scene_.currentBattleOrder();
    if (isAttack(state)) {
        if (avatar_ && avatar_->parent()) avatar_->parent()->removeChild(avatar_.get());
        std::fill(std::begin(guards_), std::end(guards_), 0);
        attackCeil_.reset();
        // The fighter is home and idle before the round check runs. Only the order's own attacker
        // reports, so that other fighters ending a clip do not close the round.
        setState(BattleObject::IDLE, ceil_);
        if (order.attackingBattleCharacter == this) scene_.checkIsRoundOver(*this);
    } else if (state == BattleObject::ATTACKED || state == BattleObject::ATTACKED2) {
        setState(BattleObject::IDLE, ceil_);
        if (order.attackedBattleCharacter == this) scene_.checkIsRoundOver(*this);
    } else if (state == BattleObject::ATTACKFADEOUT) {
        scene_.onAttackFadeOutOVer();
    } else if (state == BattleObject::PREATTACK) {
        if (BattleCharacter* attacker = order.attackingBattleCharacter)
            attacker->setState(BattleObject::ATTACKFADEOUT, attacker->ceil());
    } else if (state == BattleObject::DIE) {
        // A skill death arrives with SKILLATTACKED in oldState_ and stays silent; a fighter killed
        // by the blow itself has ATTACKED or ATTACKED2 there and reports.
        if (order.attackedBattleCharacter == this && oldState_ != BattleObject::SKILLATTACKED)
            scene_.checkIsRoundOver(*this);
        if (clip_) removeChild(clip_.get());
        frames_.dispose();
    } else if (clipMissing_) {
        frames_.dispose();  // nothing to play on
    }
}

void BattleCharacter::startOfClip() {
    const std::string& state = model_->state;
    if (state == BattleObject::DIE) {
        dropHealthBar();
        return;
    }
    if (!isAttack(state)) return;
    BattleCharacter* target = scene_.currentBattleOrder().attackedBattleCharacter;
    DisplayContainer& layer = scene_.characterContainer();
    // The target takes the attacker's index, which brings the two together in depth. Both must be
    // on this layer for the index to mean anything.
    if (target && target->parent() == &layer && parent() == &layer)
        layer.setChildIndex(target, layer.getChildIndex(this));
    // The attack sound; a failure leaves the attack going on.
    try {
        TavroSoundManager* sound = scene_.soundManager();
        std::string name = model_->name();
        std::size_t cut = name.rfind('_');
        std::string templ = MapConfig::getInstance().getValue("sound_assets_url");
        if (sound && cut != std::string::npos && !templ.empty()) {
            // The sound key swaps the last "_" part of the name for the state, so "a_b_1" gives
            // "a_b_" and the state. A name without "_" plays no sound.
            std::string key = name.substr(0, cut) + "_" + state;
            sound->playStreamingSound(key, MapConfig::fillTemplate(templ, key),
                                      TavroSoundManager::BATTLE_MUSIC_GROUP, true, 1);
        }
    } catch (const std::exception& e) {
        GameLog::print("battle fighter: attack sound: ", e.what());
    }
}

void BattleCharacter::showAvatar() {
    // Made on the first attack and kept for later ones. It has a model of its own, so the
    // fighter's model keeps its owner and state.
    if (!avatar_) {
        auto pet = std::make_shared<PlayerPet>();
        pet->setItemid(model_->kindId());
        auto double_ =
            std::make_shared<BattleObject>(pet, model_->character_type, 1, BattleWorldOption{});
        // Must be set before the avatar is made, because the constructor looks up its cell by this
        // index.
        double_->ceilIndex = model_->ceilIndex;
        // Never hit: its health stands at its maximum, so that it is never
        // taken for dead.
        double_->setHealth(double_->petHealth());
        avatar_ = std::make_shared<BattleCharacter>(double_, scene_, art_);
    }
    scene_.characterContainer().addChild(avatar_);
    // Passing ceil_ also moves the avatar's home, in case the fighter has changed cells since the
    // avatar was made.
    avatar_->setState(BattleObject::AVATAR, ceil_);
}

void BattleCharacter::repositionHealthBar() {
    if (!healthBar_) return;
    // The clip's top is taken as its height above the fighter's origin. For an origin at y 300, a
    // clip 80 high and a bar 6 high, the bar lands at 300 - 80 - 10 - 6 = 204.
    const double top = clip_ ? -clip_->height() : 0;
    Point p = pointIn(*this, {0, top}, scene_.mainContainerSprite());
    healthBar_->setX(p.x - healthBar_->width() / 2);
    healthBar_->setY(p.y - 10 - healthBar_->height());
    healthBar_->setVisible(model_->state == BattleObject::IDLE);
}

void BattleCharacter::dropHealthBar() {
    if (!healthBar_) return;
    if (healthBar_->parent()) healthBar_->parent()->removeChild(healthBar_.get());
    healthBar_->setVisible(false);
    healthBar_.reset();
}

void BattleCharacter::onUseSkill(const CritSkill& skill, int, std::function<void()> callback) {
    if (model_->state == BattleObject::DIE) {
        // A dead fighter shows nothing but still calls back, or the caller would wait for an
        // animation that never ends.
        if (callback) callback();
        return;
    }
    // Only a pointer is kept, so the skill must outlive its entry. Using the same skill again
    // starts its count afresh, and a round below 1 counts as 1.
    useSkillDic_[skill.id] = {&skill, std::max(1, skill.round)};
    addSkillIcon(skill);
    showSkillAnimation(skill, std::move(callback));
}

void BattleCharacter::showSkillAnimation(const CritSkill& skill, std::function<void()> callback) {
    ClipPtr clip = SymbolRegistry::global().createClip("com.dvk.skill." + skill.name);
    if (!clip) {
        if (callback) callback();
        return;
    }
    if (skillClip_) removeChild(skillClip_.get());
    skillClip_ = clip;
    skillCallback_ = std::move(callback);
    clip->gotoAndStop(1);
    clip->setCacheAsBitmap(true);
    if (clip_) {
        clip->setX(clip_->x());
        clip->setY(clip_->y());
    }
    clip->setScaleX(isPlayerBattleCharacter() ? -1 : 1);
    addChild(clip);
    clip->gotoAndPlay(1);
    skillFrames_ = listen(display_event::ENTER_FRAME, [this](Event&) {
        if (!skillClip_ || skillClip_->currentFrame() != skillClip_->totalFrames()) return;
        skillClip_->gotoAndStop(1);
        removeChild(skillClip_.get());
        skillClip_.reset();
        skillFrames_.dispose();
        // The callback is moved out and the clip and listener are cleared before it runs, so it
        // may itself start another skill animation.
        auto done = std::move(skillCallback_);
        skillCallback_ = nullptr;
        if (done) done();
    });
}

void BattleCharacter::addSkillIcon(const CritSkill& skill) {
    auto it = useSkillIconDic_.find(skill.id);
    // One icon per skill id is made and used again while the skill lasts. Without icon art nothing
    // is stored, and a later call tries again.
    if (it == useSkillIconDic_.end()) {
        DisplayObjectPtr icon =
            SymbolRegistry::global().create("com.dvk.skill." + skill.name + "_icon");
        if (!icon) return;
        it = useSkillIconDic_.emplace(skill.id, icon).first;
    }
    if (healthBar_) healthBar_->addSkillIcon(it->second);
}

void BattleCharacter::dealSkillRound() {
    for (auto it = useSkillDic_.begin(); it != useSkillDic_.end();) {
        RememberedSkill& remembered = it->second;
        // A skill with round 3 survives two calls and goes on the third; one with round 1 goes on
        // the first.
        if (--remembered.checksLeft <= 0) {
            auto icon = useSkillIconDic_.find(it->first);
            if (icon != useSkillIconDic_.end()) {
                // The bar gets a plain pointer, so the icon leaves it before the map entry that
                // holds the icon is erased.
                if (healthBar_) healthBar_->removeSkillIcon(icon->second.get());
                useSkillIconDic_.erase(icon);
            }
            it = useSkillDic_.erase(it);
            continue;
        }
        // Skill 5 plays its clip again on each call it outlasts.
        if (remembered.skill->id == 5) showSkillAnimation(*remembered.skill, nullptr);
        ++it;
    }
}

std::string BattleCharacter::effectName(const std::string& attackerKey, Effect effect,
                                        bool attackerIsEnemy) {
    // Indexed by the enum's value, so the words must keep the order of Effect. Key "a_b_1" with
    // Attack from the player's side gives "a_b_Attack_Effect_NE".
    static constexpr const char* kWords[] = {
        "_FadeOut_Effect",  "_Critical_Attack_Effect",   "_GeneralCritical_Attack_Effect",
        "_Attack_Effect",   "_Critical_Attacked_Effect", "_GeneralCritical_Attacked_Effect",
        "_Attacked_Effect",
    };
    const auto cut = attackerKey.rfind('_');
    const std::string stem = cut == std::string::npos ? attackerKey : attackerKey.substr(0, cut);
    return stem + kWords[static_cast<int>(effect)] + (attackerIsEnemy ? "_SW" : "_NE");
}

void BattleCharacter::onEffect(Effect effect) {
    if (disposed_) return;
    const BattleOrderView& order = scene_.currentBattleOrder();
    BattleCharacter* attacker =
        order.attackingBattleCharacter ? order.attackingBattleCharacter : this;
    // Relies on the enum's order: values up to Attack play on the attacker, later ones on the
    // target. A new value has to be put on the right side of that line.
    const bool onAttacker = static_cast<int>(effect) <= static_cast<int>(Effect::Attack);
    BattleCharacter* shownOn = onAttacker ? attacker : order.attackedBattleCharacter;
    const std::string name = effectName(attacker->model_->base_cache_key(), effect,
                                        !attacker->isPlayerBattleCharacter());
    auto options = AnimationController::getInstance().getAnimationByName(name);
    if (!options || !shownOn) {
        stepEffects();  // no effect: the blow goes on at once
        return;
    }
    EffectCallbacks callbacks;
    callbacks.onLabel = [this](const std::string& label) {
        if (label == "attacked") stepEffects();
    };
    effects_.push_back(
        scene_.playAnimation(options->id, *shownOn, std::move(callbacks), 1, onAttacker));
}

void BattleCharacter::onBringToFront() {
    if (DisplayContainer* layer = parent()) layer->setChildIndex(this, layer->numChildren() - 1);
    repositionHealthBar();
}

EffectRequestPtr IBattleScene::playAnimation(const std::string& id, BattleCharacter& target,
                                             EffectCallbacks callbacks, int loops,
                                             bool /*attacking*/) {
    // The target's origin is turned into global coordinates once, at the time of the call.
    return playEffectAnimation(id, target.localToGlobal({0, 0}), std::move(callbacks), loops);
}

void BattleCharacter::dispose() {
    // Set first, so that a handler reached during the clean-up finds the fighter closed.
    disposed_ = true;
    effects_.clear();
    frames_.dispose();
    skillFrames_.dispose();
    added_.dispose();
    clip_.reset();
    dropHealthBar();
}

}  // namespace dvk
