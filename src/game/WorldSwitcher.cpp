/*
 * Moves the game between the map and a battle by driving the services held in p_. An entry
 * disposes the old battle, takes a token, listens for BATTLE_READY and stops the map before it
 * calls init; the ready notice then hides the loading screen and starts the fight. An arena entry
 * calls init only once the server's reply is there, and a fault gives the map back. The way home
 * runs through enterMapWorld, which first leaves the battle and then sets the map's states.
 */
#include "game/WorldSwitcher.h"

#include <algorithm>

#include "game/business/command/others/StartGameBackgroundMusicCommand.h"
#include "game/model/PVEBattleMap.h"
#include "game/model/battle/BattleOptionStarters.h"
#include "game/services/GameServices.h"
#include "game/util/AppConfig.h"
#include "game/util/GameLog.h"

namespace dvk {

WorldSwitcher::WorldSwitcher(WorldSwitcherParts parts) : p_(std::move(parts)) {}

// Callbacks keep the number returned here and compare it with entry_, so raising it makes those of
// earlier entries return early.
std::uint64_t WorldSwitcher::beginEntry() {
    readyHandle_.dispose();
    return ++entry_;
}

// Raises the number without handing it out, so no callback holds the current one. Disposing the
// listener alone would not stop an arena reply that is still on its way.
void WorldSwitcher::cancelEntry() {
    readyHandle_.dispose();
    ++entry_;
}

void WorldSwitcher::startPve(const std::string& mapId, bool replay, bool startAtOnce) {
    std::optional<PveBattleMapInfo> info = p_.model->pveBattleMap(mapId);
    if (!info) {
        GameLog::printError("startPve: no PVE battle map ", mapId);
        return;
    }
    PVEBattleMap map;
    map.id = info->id;
    map.pet_ids = info->pet_ids;
    map.position = info->position;
    map.allie = info->allie;
    map.pet_type = info->pet_type;
    map.pet_qty = info->pet_qty;
    BattleWorldOption option = battleoptions::pve(map, p_.model->islandIdOfMap(mapId), replay);
    // The option has to be given first, since startFight and queue take none.
    p_.preBattle->showInfo(option);
    if (startAtOnce) {
        p_.preBattle->startFight();
    } else {
        p_.preBattle->queue();
    }
}

void WorldSwitcher::enterBattleWorld(const BattleWorldOption& option) {
    // Every path into a map's battle (the pre-battle box, quest tasks, the
    // result box's "again") pays the map's energy, and only when it can.
    if (option.battletype != BattleWorldOption::PVP) {
        if (auto map = p_.model->pveBattleMap(option.mapid)) {
            std::optional<double> energy = p_.model->playerEnergy();
            // Having exactly the cost is enough: at a cost of 5, a player with 5 enters and one
            // with 4 gets the message. Unknown energy does not block the entry. The return comes
            // before the loading screen and the token, so a refused entry leaves the current world
            // as it was.
            if (energy && *energy < map->energy) {
                GameLog::print("enterBattleWorld: map ", option.mapid, " needs ", map->energy,
                               " energy, the player has ", *energy);
                services().messages().showMessage(
                    AppConfig::text.getText("battleEnergyNotEnough",
                                            {Value(map->energy), Value(*energy)}),
                    nullptr);
                return;
            }
            p_.model->chargeEnergy(map->energy);
        }
    }
    p_.loadingScreen->show(p_.text("loading"));
    // The old battle goes before the new listener is added. A late ready notice from it would
    // otherwise reach that listener, whose token check could not tell the two battles apart.
    p_.battleWorld->dispose();
    std::uint64_t token = beginEntry();
    readyHandle_ = p_.battleWorld->listen(IBattleWorldService::BATTLE_READY, [this, token](Event&) {
        if (token != entry_) return;
        readyHandle_.dispose();
        p_.loadingScreen->hide();
        p_.battleWorld->startBattle();
    });
    hideGameIsoStage();
    p_.stage->setAreaState(AREA_IDLE);
    p_.stage->stopMapManagers();
    inBattleWorld();
    p_.stage->setHudState(HUD_BATTLE);
    // init comes last because it leads to the ready notice: by then the listener must be in place
    // and the map stopped.
    p_.battleWorld->init(option);
}

void WorldSwitcher::startPvpBattle(const std::string& opponent, const std::vector<Value>& troops,
                                   bool uprank) {
    p_.loadingScreen->show(p_.text("loading"));
    p_.battleWorld->dispose();
    std::uint64_t token = beginEntry();
    // Cleared so that the reply of an earlier arena battle cannot be passed on for this one.
    arenaReply_ = Value();
    readyHandle_ = p_.battleWorld->listen(IBattleWorldService::BATTLE_READY, [this, token](Event&) {
        if (token != entry_) return;
        readyHandle_.dispose();
        p_.loadingScreen->hide();
        p_.battleWorld->doBattleStuff(arenaReply_);
    });
    // Read before the state turns to IDLE, so that onArenaFault can put it back.
    areaStateBeforeArena_ = p_.stage->areaState();
    if (p_.stage->hasIsoStage()) p_.stage->stopAreaRenderer();
    p_.stage->setAreaState(AREA_IDLE);
    p_.stage->stopMapManagers();
    const std::string formationId = p_.model->defaultFormationId();
    p_.model->sendArena(
        opponent, troops, formationId,
        [this, token, opponent, troops, uprank, formationId](const Value& reply) {
            // The player may have left or begun another battle while the request was out; going on
            // would put the battle layer over that world.
            if (token != entry_) {
                GameLog::print("startPvpBattle: reply of an abandoned arena entry ignored");
                return;
            }
            // Stored before init, because the ready listener hands arenaReply_ to doBattleStuff.
            arenaReply_ = reply;
            inBattleWorld();
            p_.stage->setHudState(HUD_BATTLE);
            p_.stage->setControllerState(CONTROLLER_BATTLE);
            BattleWorldOption option;
            option.battletype = BattleWorldOption::PVP;
            option.match_gameuid = opponent;
            option.uprank = uprank;
            option.playerBattles = battleoptions::petsOfKinds(troops);
            option.enemyBattles = battleoptions::petsFromArmy(reply["friend_army"]);
            option.playerZhengxing = formationOf(formationId);
            option.zhengxing = formationOf(reply["friend_zhenfa"]["zhenfaid"].toString());
            p_.battleWorld->init(option);
        },
        [this, token](const Value&) { onArenaFault(token); });
}

// Copies the formation, so the option does not depend on the model's pointer. An id the model does
// not know gives nullopt, which means a side without formation.
std::optional<ZhenXing> WorldSwitcher::formationOf(const std::string& id) const {
    const ZhenXing* z = p_.model->formation(id);
    return z ? std::optional<ZhenXing>(*z) : std::nullopt;
}

void WorldSwitcher::onArenaFault(std::uint64_t token) {
    // The fault of a replaced entry must not restart the map beneath the newer one.
    if (token != entry_) return;
    // The map was stopped for the battle that will not come: give it back.
    cancelEntry();
    p_.loadingScreen->hide();
    if (p_.stage->hasIsoStage()) p_.stage->startAreaRenderer();
    p_.stage->setAreaState(areaStateBeforeArena_.empty() ? AREA_HOME : areaStateBeforeArena_);
    p_.stage->startMapManagers();
}

void WorldSwitcher::startRaidBattle(int, int) {}

// Can be called again without harm to the layer: the battle world is added only when it is not
// there yet.
void WorldSwitcher::inBattleWorld() {
    p_.stage->setBattleLayerVisible(true);
    p_.stage->setBattleLayerMouse(true);
    if (!p_.stage->battleWorldInLayer()) p_.stage->addBattleWorldToLayer();
    if (p_.stage->hasIsoStage()) p_.stage->stopAreaRenderer();
}

void WorldSwitcher::exitBattleWorld() {
    cancelEntry();
    if (p_.stage->battleWorldInLayer()) p_.stage->removeBattleWorldFromLayer();
    p_.battleWorld->dispose();
    p_.stage->setBattleLayerMouse(false);
}

// The battle is left first, so the map managers start only after it is gone. The iso stage is not
// brought back here; showGameIsoStage does that.
void WorldSwitcher::enterMapWorld(const std::string& areaState, const std::string& hudState) {
    exitBattleWorld();
    p_.stage->setAreaState(areaState);
    p_.stage->setControllerState(areaState);
    p_.stage->setHudState(hudState);
    p_.stage->startMapManagers();
    StartGameBackgroundMusicCommand::restoreHomeMusicVolumes(*p_.sound);
}

void WorldSwitcher::hideGameIsoStage() {
    if (!p_.stage->hasIsoStage()) return;
    p_.stage->stopAreaRenderer();
    if (p_.stage->isoStageInLayer()) p_.stage->removeIsoStageFromLayer();
}

void WorldSwitcher::showGameIsoStage() {
    if (!p_.stage->hasIsoStage()) return;
    p_.stage->startAreaRenderer();
    if (!p_.stage->isoStageInLayer()) p_.stage->addIsoStageToLayer();
}

void WorldSwitcher::addExpansionPopup(int type, GridPoint point, std::function<void()> callback) {
    p_.popups->showExpansionOffer(type, point, std::move(callback));
}

// Takes the first match out of the list, so a second call for the same type returns the next one
// or nullopt.
std::optional<Value> WorldSwitcher::getUnfinishedBattleByType(int battleType) {
    auto it = std::find_if(unfinishedBattles.begin(), unfinishedBattles.end(),
                           [&](const Value& b) { return b["battletype"].toInt32() == battleType; });
    if (it == unfinishedBattles.end()) return std::nullopt;
    // Copied before the erase, which invalidates the iterator.
    Value found = *it;
    unfinishedBattles.erase(it);
    return found;
}

}  // namespace dvk
