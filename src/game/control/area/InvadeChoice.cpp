/*
 * Works out where the invasion area lies, who fights in it and what a click leads to, and keeps no
 * state between calls. The data of a click goes from chooseEnemies through battleOption to click,
 * where an empty option means that nobody would fight.
 */
#include "game/control/area/InvadeChoice.h"

#include <algorithm>

#include "game/model/Pet.h"
#include "game/model/player/PlayerPet.h"
#include "game/util/AppConfig.h"
#include "runtime/Log.h"

namespace dvk::invade {

// Centres the area on the tile, then pulls it in at the edges. On a map 40 wide, tile 38 gives 36,
// and 36 + 5 passes the edge, so the corner is 35; tile 1 gives -1 and becomes 0. A map narrower
// than the area also gives 0.
Corner cornerUnder(int tileX, int tileY, int mapWidth, int mapLength) {
    auto pull = [](int v, int size, int span) {
        if (v + span >= size) v = size - span;
        return std::max(v, 0);
    };
    return {pull(tileX - AREA_WIDTH / 2, mapWidth, AREA_WIDTH),
            pull(tileY - AREA_LENGTH / 2, mapLength, AREA_LENGTH)};
}

std::vector<Value> chooseEnemies(const std::vector<Value>& defenders,
                                 const std::vector<const Pet*>& unlockable,
                                 const RandomBelow& randomBelow) {
    std::vector<Value> enemies = defenders;
    auto addPet = [&](const Pet* pet) {
        if (pet) enemies.push_back(Value::object({{"itemid", Value(pet->id)}}));
    };
    if (unlockable.size() <= 2) {
        for (const Pet* pet : unlockable) addPet(pet);
    } else {
        int pairs = static_cast<int>(unlockable.size()) - 1;
        // Four pets make three neighbouring pairs, so first is 0, 1 or 2 and first + 1 stays in
        // the list; the clamp holds this for any generator.
        int first = randomBelow ? randomBelow(pairs) : 0;
        first = std::clamp(first, 0, pairs - 1);
        addPet(unlockable[first]);
        addPet(unlockable[first + 1]);
    }
    // Defenders stand first, so the cut falls on the picked pets before them: four defenders and
    // two pets lose the last pet.
    if (enemies.size() > MAX_ENEMIES) enemies.resize(MAX_ENEMIES);
    return enemies;
}

std::optional<BattleWorldOption> battleOption(const std::string& friendGameUid, Corner corner,
                                              std::vector<Value> enemies,
                                              const std::function<int(const Value&)>& petTypeOf) {
    if (enemies.empty()) return std::nullopt;
    BattleWorldOption option;
    option.fgameuid = friendGameUid;
    option.battletype = BattleWorldOption::INVADEFRIEND;
    option.invade_iso_x = corner.x;
    option.invade_iso_y = corner.y;
    option.enemy_battle_pet_Type = petTypeOf ? petTypeOf(enemies.front()) : 0;
    // The defenders and the picked pets as pets of the record, from cell 0 on.
    for (const Value& enemy : enemies) {
        auto pet = std::make_shared<PlayerPet>();
        applyProperties(*pet, enemy);
        option.enemyBattles.push_back(std::move(pet));
    }
    return option;
}

void click(bool allowed, const std::optional<BattleWorldOption>& option, IPopupService& popups,
           const std::function<void(const BattleWorldOption&)>& enterBattle,
           const std::function<void()>& resumeTracking) {
    if (allowed && option) {
        // Tracking stays stopped on this path; both refusals below resume it.
        if (enterBattle) enterBattle(*option);
        return;
    }
    if (allowed) {
        log::info("invade: the area has no enemy to fight; the click is refused");
        ConfirmRequest box;
        box.message = AppConfig::text.getValue(NO_ENEMY_TEXT_KEY);
        popups.showConfirm(std::move(box));
    }
    if (resumeTracking) resumeTracking();
}

}  // namespace dvk::invade
