/*
 * Works out the figures and words the training screen shows from a pet, its player and the static
 * rows, and changes none of them. Rows are looked up afresh on each call, and a missing duration
 * or price row counts as zero instead of failing. The start gate builds on the shown level, the
 * racing price on the racing level and the stop act on the ready time.
 */
#include "game/view/popup/TrainingRules.h"

#include <algorithm>

#include "game/model/PetLevel.h"
#include "game/model/TrainingTime.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/ModelLookups.h"
#include "game/model/player/Player.h"
#include "game/model/player/PlayerPet.h"
#include "game/model/player/PlayerTimeQueue.h"

namespace dvk::trainingrules {

std::int32_t slotCount() {
    std::int32_t highest = 0;
    for (const auto& [key, row] : GameObjectManager::getInstance().trainSlotMap())
        highest = std::max(highest, row->id);
    return highest;
}

int trainingPets(const Player& player) {
    int n = 0;
    for (const auto& pet : player.pets())
        if (pet && pet->pet_status == 1) ++n;
    return n;
}

// With reserve1 3, a highest slot id of 6 and one training pet, the row reads pet, unlocked,
// unlocked, locked-first, locked, locked. Training pets beyond the open count are left out, and a
// negative reserve1 counts as 0.
std::vector<SlotEntry> slotRow(const Player& player) {
    const int open = std::max(0, player.reserve1);
    const int all = slotCount();
    std::vector<SlotEntry> row;
    for (const auto& pet : player.pets())
        if (pet && pet->pet_status == 1 && static_cast<int>(row.size()) < open)
            row.push_back({pet, ""});
    while (static_cast<int>(row.size()) < open) row.push_back({nullptr, UNLOCKED});
    if (static_cast<int>(row.size()) < all) row.push_back({nullptr, LOCKED_FIRST});
    while (static_cast<int>(row.size()) < all) row.push_back({nullptr, LOCKED});
    return row;
}

// training_time and time_limit are in seconds: 1000 with a limit of 60 gives 1060000.
double readyTimeMs(const PlayerPet& pet) {
    const TrainingTime* row = GameObjectManager::getInstance().getTrainingTimeById(pet.reserve1);
    return (pet.training_time + (row ? row->time_limit : 0)) * 1000;
}

std::string stopAct(const PlayerPet& pet, double nowMs) {
    return readyTimeMs(pet) > nowMs ? "break" : "finish";
}

std::int32_t shownLevel(const PlayerPet& pet) {
    auto info = GameObjectManager::getInstance().getPlayerPetInfo(pet.itemid());
    return info ? info->level : 0;
}

// The rows may come in any order, since the largest matching id is kept.
std::int32_t racingLevel(const PlayerPet& pet) {
    std::int32_t reached = 0;
    for (const PetLevel* row : lookups::petLevels())
        if (row->battleNum <= pet.exp) reached = std::max(reached, row->id);
    return reached > 0 ? reached : 2;
}

std::int32_t racingPrice(const PlayerPet& pet, const PlayerTimeQueue* queue) {
    if (!queue) return 0;
    const PetLevel* row = lookups::petLevel(racingLevel(pet));
    return (row ? row->racing_cash : 0) * queue->times;
}

bool mayStart(const PlayerPet& pet, const Player& player) {
    return shownLevel(pet) < player.level();
}

std::int32_t shownPrice(const TrainingTime& row) {
    return row.cash_cost > 0 ? row.cash_cost : row.essence_cost;
}

}  // namespace dvk::trainingrules
