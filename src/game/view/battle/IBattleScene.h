#pragma once
// What a fighter asks of the battle scene and its playback: the grid cells,
// the layers, the blow being played, and the calls that turn its clips'
// hit labels and ends into the battle's progress.

#include <cstdint>
#include <string>

#include "game/control/animation/EffectPlayer.h"
#include "game/model/battle/BattleOrder.h"
#include "runtime/display/DisplayContainer.h"

namespace dvk {

class BattleCharacter;
class TavroSoundManager;

class IBattleScene {
public:
    virtual ~IBattleScene() = default;
    virtual DisplayObjectPtr getPlayerCeil(int index) = 0;
    virtual DisplayObjectPtr getEnemyCeil(int index) = 0;
    // Receives the health bars, above all fighters.
    virtual DisplayContainer& mainContainerSprite() = 0;
    // The fighters' layer, in whose coordinates they stand.
    virtual DisplayContainer& characterContainer() = 0;
    virtual void sortDepthByCeil() = 0;
    virtual const BattleOrderView& currentBattleOrder() const = 0;
    // A floating damage number on the target; 0 shows nothing.
    virtual void dealHealthAndReward(BattleCharacter& target, std::int32_t amount,
                                     const std::string& style) = 0;
    // Sets the target's state on its home cell with that health loss.
    virtual void attackedSoldierBeAttacked(BattleCharacter& target, const std::string& state,
                                           std::int32_t part) = 0;
    virtual void dealCritSkill(std::int32_t skill, bool corps2) = 0;
    // This fighter's share of the step has ended.
    virtual void checkIsRoundOver(BattleCharacter& fighter) = 0;
    virtual void onAttackFadeOutOVer() = 0;
    // The shake of a crit: 5 right and 5 down and back twice in 0.2 s legs
    // with sine easing, then 0.8 s back to where the scene stood.
    virtual void shake() = 0;
    // The sound manager the attack sounds stream through; none: silent.
    virtual TavroSoundManager* soundManager() { return nullptr; }
    // The playback's effect player: the effect of an animation id on the
    // target's position, for that many loops, with its frame labels and its
    // end (a missing effect gives the label "attacked"). By default straight
    // through the effect kit.
    virtual EffectRequestPtr playAnimation(const std::string& id, BattleCharacter& target,
                                           EffectCallbacks callbacks, int loops = 1,
                                           bool attacking = false);
};

}  // namespace dvk
