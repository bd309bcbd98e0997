/*
 * Works out a fighter's maximum health and keeps its current health within it. The constructor
 * copies the pet's kind and the battle's type and map, then stores the maximum, which setHealth
 * later clamps against. Changing the level or side afterwards does not refresh that stored
 * maximum. Pet data is looked up again by kind id on each read.
 */
#include "game/model/battle/BattleObject.h"

#include <cmath>

#include "game/model/PVEBattleMap.h"
#include "game/model/Pet.h"
#include "game/model/PetLevel.h"
#include "game/model/PvePetLevel.h"
#include "game/model/RecordFormats.h"
#include "game/model/battle/BattleWorldOption.h"
#include "game/model/battle/IBattleFighterView.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/PlayerPet.h"
#include "game/util/GameLog.h"

namespace dvk {

namespace {
bool listed(std::string_view list, std::string_view id) {
    bool found = false;
    // Whole entries are compared, so "98" does not match an entry "981101".
    recordformats::forEachEntry(list, ',', [&](std::string_view e) { found = found || e == id; });
    return found;
}
}  // namespace

BattleObject::BattleObject(std::shared_ptr<PlayerPet> pet, std::string side, std::int32_t level,
                           const BattleWorldOption& battle)
    : character_type(std::move(side)),
      petlevel(level),
      playerPet_(std::move(pet)),
      battletype_(battle.battletype),
      mapid_(battle.mapid) {
    if (playerPet_) {
        kindId_ = playerPet_->itemid();
        dataId_ = playerPet_->dataid();
    }
    // Must follow the kind id, since without it pet() is null and the maximum is 0. Current health
    // is still 0 here, so isDie() holds until setHealth gives a positive value.
    _petHealth = petHealth();
}

const Pet* BattleObject::pet() const {
    return kindId_.empty() ? nullptr : GameObjectManager::getInstance().getPetById(kindId_);
}

std::string BattleObject::name() const {
    const Pet* p = pet();
    return p ? p->name : std::string();
}

std::string BattleObject::base_cache_key() const {
    const Pet* p = pet();
    return p ? p->base_cache_key : std::string();
}

double BattleObject::petHealth() const {
    const Pet* p = pet();
    if (!p) return 0;
    // Enemies of these two battle types ignore `petlevel`; the map's pet_level sets their strength
    // instead.
    bool pveEnemy = character_type == ENEMY && (battletype_ == BattleWorldOption::ATTACK_BOSS ||
                                                battletype_ == BattleWorldOption::REPLAY_PVE);
    if (!pveEnemy) return getLevelPetHealth();
    const GameObjectManager& registry = GameObjectManager::getInstance();
    const PVEBattleMap* map = mapid_.empty() ? nullptr : registry.getBattleMapById(mapid_);
    // Only ordinary pets of the map's list are strengthened; bosses and special pets keep the base
    // health.
    if (!map || !listed(map->pet_ids, kindId_) || listed(map->boss_id, kindId_) ||
        p->is_special != 0)
        return p->health;
    const PvePetLevel* row = registry.pvePetLevelMap().find(std::to_string(map->pet_level));
    if (!row) return p->health;
    // The bonus is cut to a whole number before it is added: base 150 with factor 0.25 gives 37.5,
    // cut to 37, so 187.
    return std::trunc(p->health + std::trunc(p->health * row->health));
}

std::int32_t BattleObject::getLevelPetHealth() const {
    const Pet* p = pet();
    if (!p) return 0;
    if (petlevel <= 1) return static_cast<std::int32_t>(p->health);
    const PetLevel* row =
        GameObjectManager::getInstance().getPetLevelById(std::to_string(petlevel));
    if (!row) {
        GameLog::printError("battle: no PetLevel row ", petlevel, " for pet ", kindId_,
                            "; the base health stands");
        return static_cast<std::int32_t>(p->health);
    }
    return static_cast<std::int32_t>(std::trunc(p->health + std::trunc(p->health * row->health)));
}

void BattleObject::setHealth(double value) {
    // With a maximum of 0, any positive value is clamped to 0 too, and so starts the death on the
    // view.
    if (value <= 0)
        health_ = 0;
    else if (value > _petHealth)
        health_ = _petHealth;
    else
        health_ = value;
    if (owner) {
        owner->showHealth(health_, _petHealth);
        if (health_ == 0) owner->setDie();
    }
}

}  // namespace dvk
