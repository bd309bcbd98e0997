#pragma once
// The battle screen's reward drops: what a defeated fighter yields is added
// to the active player, and each kind of it drops where the fighter stood
// (the centre of the battle world without one). The drops join the loot
// layer within 400 ms, the later first; all of them end with the battle.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "game/view/loot/BattleLootHandOff.h"
#include "game/view/loot/BattleLootItemIcon.h"
#include "runtime/Value.h"

namespace dvk {

class BattleWorldLoot {
public:
    BattleWorldLoot() = default;
    ~BattleWorldLoot();
    BattleWorldLoot(const BattleWorldLoot&) = delete;
    BattleWorldLoot& operator=(const BattleWorldLoot&) = delete;

    // The loot layer, the HUD sprite, the HUD's bar lookup (stage points)
    // and the battle world's centre (a stage point).
    void attach(std::weak_ptr<DisplayContainer> lootLayer, std::weak_ptr<DisplayContainer> hud,
                std::function<std::optional<Point>(LootTarget)> targetPoint, Point centre);
    void setRandom(std::function<double()> random) { scene_.random = std::move(random); }

    // `fighter`: the defeated fighter's stage point. `reward`: item names
    // and counts ("power" is read as "energy"). A name that names no item,
    // or a kind with no picture, makes no drop and is logged; a positive
    // count of an item still goes to the player.
    void addAttackRewardItem(std::optional<Point> fighter, const Value& reward);

    // Drops waiting to show.
    int loots() const { return handOff_.pending(); }
    const std::vector<BattleLootItemIconPtr>& drops() const { return drops_; }
    // Ends every drop, shown or waiting; for the end of the battle.
    void clear();

private:
    void addToPlayer(const std::string& field, std::int32_t count);
    void forget(BattleLootItemIcon& drop);

    BattleLootScene scene_;
    Point centre_;
    BattleLootHandOff handOff_;
    std::vector<BattleLootItemIconPtr> drops_;
};

}  // namespace dvk
