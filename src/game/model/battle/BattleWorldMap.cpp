/*
 * Turns the two armies of a battle record into models and views on the scene, and dispatches READY
 * when the last view has reported. build() starts with dispose(), waits for the art, then
 * buildSides() sends the usable entries through buildOne(), which raises needed_; a view's own
 * READY raises ready_, and checkReady() compares the two. building_ holds the signal back while
 * fighters are still being added, and generation_ tells a late library callback that its build was
 * dropped. The scene has to be set before the building starts, or no fighter is made.
 */
#include "game/model/battle/BattleWorldMap.h"

#include <algorithm>
#include <set>

#include "game/model/Pet.h"
#include "game/model/ZhenXing.h"
#include "game/model/battle/BattleOptionStarters.h"
#include "game/model/battle/IBattleFighterView.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/model/player/PlayerPet.h"
#include "game/util/GameLog.h"

namespace dvk {

namespace {

// Level 1 stands in when the player has no pet of the kind, so an enemy of an unowned kind can
// still be built.
std::int32_t ownLevelOf(const std::string& kind) {
    auto info = GameObjectManager::getInstance().getPlayerPetInfo(kind);
    return info ? info->level : 1;
}

void notBuilt(const char* side, std::size_t cell, const std::string& kind, const char* why) {
    GameLog::printError("battle roster: ", side, " cell ", static_cast<double>(cell), " kind ",
                        kind, " not built: ", why);
}

}  // namespace

BattleWorldMap& BattleWorldMap::instance() {
    static BattleWorldMap roster;
    return roster;
}

void BattleWorldMap::build(BattleWorldOption& battle) {
    dispose();
    building_ = true;
    // Read after dispose(), which raises the counter; taken earlier, it would never match and the
    // build would be dropped.
    std::uint64_t generation = generation_;
    std::set<std::string> kinds;
    for (const auto* army : {&battle.playerBattles, &battle.enemyBattles})
        for (const auto& pet : *army)
            if (pet && !pet->itemid().empty()) kinds.insert(pet->itemid());
    auto go = [this, generation, &battle] {
        if (generation != generation_) return;  // disposed meanwhile
        buildSides(battle);
    };
    if (libraries_ && !kinds.empty()) {
        // The record outlives the load: the scene keeps it for the battle.
        BattleWorldOption* kept = &battle;
        libraries_->loadFighterLibraries(std::vector<std::string>(kinds.begin(), kinds.end()),
                                         [this, generation, kept] {
                                             if (generation != generation_) return;
                                             buildSides(*kept);
                                         });
    } else {
        // Runs inside the call, so READY can be dispatched before build() returns; a listener has
        // to be in place beforehand.
        go();
    }
}

void BattleWorldMap::buildSides(BattleWorldOption& battle) {
    if (battle.battletype == BattleWorldOption::PVP) {
        initBattleCharacterFromPvp(battle);
    } else {
        std::int32_t playerFormation = battle.playerZhengxing ? battle.playerZhengxing->id : 0;
        std::int32_t enemyFormation = battle.zhengxing ? battle.zhengxing->id : 0;
        initBattleCharacter(battle.playerBattles, false, playerFormation, battle);
        if (!battle.enemyBattles.empty())
            initBattleCharacter(battle.enemyBattles, true, enemyFormation, battle);
    }
    // Cleared only after both sides are in; otherwise a first view that is ready at once would
    // make 1 of 1 and signal too early. The check that follows also covers a battle without
    // fighters, 0 of 0.
    building_ = false;
    checkReady();
}

// Expects a pet that is not null. Every refusal returns before needed_ is raised, so a skipped
// entry leaves nothing to wait for. levelHealth picks the starting health: getLevelPetHealth() for
// arena enemies, petHealth() for the others.
bool BattleWorldMap::buildOne(const std::shared_ptr<PlayerPet>& pet, const char* side,
                              std::int32_t level, std::int32_t cell,
                              const BattleWorldOption& battle, bool levelHealth) {
    auto model = std::make_shared<BattleObject>(pet, side, level, battle);
    if (!model->pet()) {
        notBuilt(side, cell, pet->itemid(), "no pet record");
        return false;
    }
    double start = levelHealth ? model->getLevelPetHealth() : model->petHealth();
    if (model->_petHealth <= 0 || start <= 0) {
        notBuilt(side, cell, pet->itemid(), "a maximum health of 0");
        return false;
    }
    // Health and cell are set before the scene makes the view, which can then read both from the
    // model.
    model->setHealth(start);
    model->ceilIndex = cell;
    if (!scene_) {
        notBuilt(side, cell, pet->itemid(), "no battle scene");
        return false;
    }
    std::shared_ptr<IBattleFighterView> view = scene_->makeFighter(model);
    if (!view) {
        notBuilt(side, cell, pet->itemid(), "no fighter view");
        return false;
    }
    // Counted before it is handed over: the view may be ready within the call.
    ++needed_;
    // The slot the handle is about to take; the callback keeps this number because the handle does
    // not exist yet.
    std::size_t index = waiting_.size();
    waiting_.push_back(view->events().listen(IBattleFighterView::READY,
                                             [this, index](Event&) { onFighterReady(index); }));
    scene_->addBattleCharacters(view);
    return true;
}

std::size_t BattleWorldMap::initBattleCharacter(BattleWorldOption::Army& pets, bool enemy,
                                                std::int32_t, const BattleWorldOption& battle) {
    const char* side = enemy ? BattleObject::ENEMY : BattleObject::PLAYER;
    std::size_t built = 0;
    BattleWorldOption::Army entries;
    entries.swap(pets);  // the caller's list is emptied by the reading
    // The position is the cell, so a null entry leaves a gap: pets at 0 and 2 with null between
    // them stand on cells 0 and 2.
    for (std::size_t c = 0; c < entries.size(); ++c) {
        const auto& pet = entries[c];
        if (!pet) continue;
        if (c >= CELLS) {
            notBuilt(side, c, pet->itemid(), "past the ninth cell");
            continue;
        }
        // Both sides take the level of the player's own pet of the kind.
        if (buildOne(pet, side, ownLevelOf(pet->itemid()), static_cast<std::int32_t>(c), battle,
                     false))
            ++built;
    }
    return built;
}

std::size_t BattleWorldMap::initBattleCharacterFromPvp(const BattleWorldOption& battle) {
    std::size_t built = 0;
    const Player* me = GameObjectManager::getInstance().activePlayer();
    auto side = [&](const BattleWorldOption::Army& army, const std::optional<ZhenXing>& formation,
                    const char* name, bool enemy) {
        for (std::size_t c = 0; c < army.size(); ++c) {
            const auto& entry = army[c];
            if (!entry) continue;
            std::int32_t cell = static_cast<std::int32_t>(c);
            // The range check comes first, so the formation is asked only about cells 0 to 8.
            if (c >= CELLS) {
                notBuilt(name, c, entry->itemid(), "past the ninth cell");
            } else if (!formation) {
                notBuilt(name, c, entry->itemid(), "no formation");
            } else if (formation->griIsEmpty(cell)) {
                notBuilt(name, c, entry->itemid(), "a cell the formation does not use");
            } else if (enemy) {
                if (buildOne(entry, name, entry->level(), cell, battle, true)) ++built;
            } else {
                std::shared_ptr<PlayerPet> owned =
                    me ? me->getPlayerPetById(entry->itemid()) : nullptr;
                if (!owned)
                    notBuilt(name, c, entry->itemid(), "a kind the player does not own");
                else if (buildOne(owned, name, ownLevelOf(owned->itemid()), cell, battle, false))
                    ++built;
            }
        }
    };
    side(battle.playerBattles, battle.playerZhengxing, BattleObject::PLAYER, false);
    side(battle.enemyBattles, battle.zhengxing, BattleObject::ENEMY, true);
    return built;
}

BattleWorldOption::Army BattleWorldMap::initPlayerPetFromPetObject(const Value& objects) {
    return battleoptions::petsFromArmy(objects);
}

void BattleWorldMap::onFighterReady(std::size_t index) {
    if (index < waiting_.size()) waiting_[index].dispose();
    ++ready_;
    checkReady();
}

void BattleWorldMap::checkReady() {
    if (building_ || ready_ < needed_) return;
    // Reset before the dispatch, so a listener that starts the next battle from READY does not
    // have its new counts wiped.
    ready_ = 0;
    needed_ = 0;
    waiting_.clear();
    dispatch(READY);
}

// Works on the public list, apart from the two counters: removing the last view dispatches READY,
// while a view not in the list changes nothing.
void BattleWorldMap::removeUnReadyBattleCharater(IBattleFighterView* view) {
    auto it = std::find(unReadyBattleCharacter.begin(), unReadyBattleCharacter.end(), view);
    if (it == unReadyBattleCharacter.end()) return;
    unReadyBattleCharacter.erase(it);
    if (unReadyBattleCharacter.empty()) dispatch(READY);
}

void BattleWorldMap::dispose() {
    ready_ = 0;
    needed_ = 0;
    building_ = false;
    // A library load still under way finds a different number when it finishes and builds nothing,
    // leaving its battle record untouched.
    ++generation_;
    waiting_.clear();
}

}  // namespace dvk
