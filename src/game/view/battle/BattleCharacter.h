#pragma once
// A fighter on screen: one clip at a time, chosen by its model's state
// ("<key>_<State>" of its art), on its home cell or one cell width in front
// of its target. The frame labels of an attack clip ("attacked",
// "attacked1", "attacked2") are its hits on the target; the ends of its
// attack, hit and death clips are its reports to the playback. It owns the
// health bar over it, shows crit-skill clips and icons, leaves an avatar on
// its cell while a corps-5 fighter attacks, and plays the attack sound.
//
// A missing state clip is logged and ends on the next frame; a missing
// attack clip first deals the whole damage as one hit, so health keeps step
// with the script.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/control/animation/EffectPlayer.h"
#include "game/model/battle/BattleObject.h"
#include "game/model/battle/IBattleFighterView.h"
#include "iso/IDisposable.h"
#include "runtime/display/Clip.h"
#include "runtime/display/DisplayContainer.h"

namespace dvk {

class HealthProgressBar;
class IBattleScene;
struct CritSkill;

class BattleCharacter : public DisplayContainer,
                        public IBattleFighterView,
                        public iso::IDisposable {
public:
    static constexpr const char* LEFT = "Left";
    static constexpr const char* RIGHT = "Right";
    static constexpr int GAP = 10;

    // Makes an art class by name; none when the art has no such class.
    using ClipFactory = std::function<ClipPtr(const std::string& className)>;

    // `art` makes the fighter's state clips (the global symbols when none);
    // skill clips and bars come from the global symbols.
    BattleCharacter(std::shared_ptr<BattleObject> model, IBattleScene& scene,
                    ClipFactory art = nullptr);
    ~BattleCharacter() override;

    const std::shared_ptr<BattleObject>& battleObject() const { return model_; }
    EventDispatcher& events() override { return *this; }
    void showHealth(double current, double maximum) override;
    void setDie() override;

    void setState(const std::string& state, const DisplayObjectPtr& cell, double damage = 0);
    const std::string& state() const { return model_->state; }
    void setStateName(const std::string& state);
    const std::string& oldState() const { return oldState_; }

    const std::shared_ptr<HealthProgressBar>& healthBar() const { return healthBar_; }
    void repositionHealthBar();
    bool isPlayerBattleCharacter() const { return model_->character_type != BattleObject::ENEMY; }
    bool isAttackingCharacter() const;

    void onUseSkill(const CritSkill& skill, int startRound, std::function<void()> callback);
    void dealSkillRound();
    void showSkillAnimation(const CritSkill& skill, std::function<void()> callback);
    void addSkillIcon(const CritSkill& skill);

    // Effect hooks that nothing registers for an event: they would play the
    // effects of the kit named by the attacker's key instead of relying on
    // the attack clip's labels. The effect's label "attacked", or a missing
    // effect, is the moment of the step effects.
    enum class Effect {
        FadeOut,
        CriticalAttack,
        GeneralCriticalAttack,
        Attack,  // the four above play on the attacker, the rest on the target
        CriticalAttacked,
        GeneralCriticalAttacked,
        Attacked,
    };
    // The effect name: the key without its last "_" part, the effect's
    // words, and "_NE" ("_SW" for an attacker on the enemy side).
    static std::string effectName(const std::string& attackerKey, Effect effect,
                                  bool attackerIsEnemy);
    void onEffect(Effect effect);
    // Brings the fighter to the top of its layer and re-places its bar.
    void onBringToFront();
    std::size_t effectsPlaying() const { return effects_.size(); }

    void dispose() override;

    const DisplayObjectPtr& ceil() const { return ceil_; }
    const DisplayObjectPtr& currentCeil() const { return currentCeil_; }
    const DisplayObjectPtr& attackCeil() const { return attackCeil_; }
    const ClipPtr& clip() const { return clip_; }
    int hitCount() const { return hits_; }
    const std::vector<std::int32_t>& hitParts() const { return parts_; }
    const std::shared_ptr<BattleCharacter>& avatar() const { return avatar_; }
    bool hasSkill(std::int32_t id) const { return useSkillDic_.count(id) != 0; }
    std::int32_t depth() const { return 0; }

    // The parts of `d` over `n` hits: n - 1 parts of ceil(d / n), the rest last.
    static std::vector<std::int32_t> splitDamage(std::int32_t d, int n);

private:
    void setUp();
    void buildClip();
    void place();
    void onFrame();
    void endOfClip();
    void startOfClip();
    void hit(bool effects);
    void stepEffects();
    void showAvatar();
    void dropHealthBar();
    int corps() const;
    bool attacking() const;

    std::shared_ptr<BattleObject> model_;
    IBattleScene& scene_;
    ClipFactory art_;
    DisplayObjectPtr ceil_, currentCeil_, attackCeil_;
    std::string oldState_;
    ClipPtr clip_;
    bool clipMissing_ = false;
    bool started_ = false;
    bool setUp_ = false;
    bool disposed_ = false;
    int guards_[3] = {0, 0, 0};
    int hits_ = 1;
    std::vector<std::int32_t> parts_;
    std::shared_ptr<HealthProgressBar> healthBar_;
    std::shared_ptr<BattleCharacter> avatar_;
    ClipPtr skillClip_;
    std::function<void()> skillCallback_;
    struct RememberedSkill {
        const CritSkill* skill;
        int checksLeft;
    };
    std::map<std::int32_t, RememberedSkill> useSkillDic_;
    std::map<std::int32_t, DisplayObjectPtr> useSkillIconDic_;
    ListenerHandle frames_, added_, skillFrames_;
    std::vector<EffectRequestPtr> effects_;
};

}  // namespace dvk
