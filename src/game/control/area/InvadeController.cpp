/*
 * Keeps a 5 x 5 area under the pointer on a friend's island, lights what stands in it, and turns a
 * click into a battle option and a won battle into loot. The base class handles press, release and
 * drag and calls onTrack and onClick here. onTrack moves the cover and fills collected_ and
 * defenders_ through scanArea; onClick builds the enemies from defenders_ and stores the corner in
 * invadedPoint_, which InvadeOver later writes into the invasion record. clearLights has to run
 * before collected_ is emptied, because it finds the lit entities through that list.
 */
#include "game/control/area/InvadeController.h"

#include <algorithm>
#include <random>

#include "game/model/Building.h"
#include "game/model/Garbage.h"
#include "game/model/Item.h"
#include "game/model/Pet.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/GameUtils.h"
#include "game/model/player/Player.h"
#include "game/model/player/PlayerBuilding.h"
#include "game/model/player/PlayerGarbage.h"
#include "game/model/player/PlayerPet.h"
#include "game/quest/TaskActions.h"
#include "game/services/GameServices.h"
#include "game/util/AppConfig.h"
#include "game/util/GameLog.h"
#include "game/util/Singleton.h"
#include "game/view/iso/GameIsoStage.h"
#include "game/view/iso/map/GameIsoPlayerBuilding.h"
#include "game/view/iso/map/GameIsoPlayerGarbage.h"
#include "game/view/iso/map/GameIsoPlayerPet.h"
#include "iso/IsoInvadeCover.h"
#include "iso/IsoStageConstants.h"
#include "iso/Tile.h"
#include "runtime/Log.h"
#include "runtime/display/MouseEvent.h"

namespace dvk {

using iso::IsoStageConstants;

namespace {

constexpr const char* kInvadeState = "INVADE";
constexpr const char* kQuestAction = TaskActions::INVADEHARVEST;

class InvadeControllerHolder : public Singleton<InvadeControllerHolder> {
public:
    static constexpr const char* kClassName = "dvk::InvadeController";
    explicit InvadeControllerHolder(Guard g) : Singleton(g) {}
    // Owns the controller; the two pointers beside it are only compared in instance(), never
    // followed.
    std::shared_ptr<InvadeController> controller;
    const GameIsoStage* stage = nullptr;
    const Stage* display = nullptr;
};

int randomBelow(int n) {
    static std::mt19937 engine{std::random_device{}()};
    // The distribution needs a range that is not reversed, so an n of 0 or less gives 0 without
    // asking it.
    return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(engine);
}

// Callers pass a non-null entity: an expired entry locks to null and would match a null one.
bool holds(const std::vector<std::weak_ptr<iso::IsoMapEntity>>& list, const iso::IsoMapEntity* e) {
    return std::any_of(list.begin(), list.end(),
                       [e](const auto& w) { return w.lock().get() == e; });
}

// Strong references hold the entities for as long as the caller walks the result; destroyed ones
// are left out and the order is kept.
std::vector<std::shared_ptr<iso::IsoMapEntity>> alive(
    const std::vector<std::weak_ptr<iso::IsoMapEntity>>& list) {
    std::vector<std::shared_ptr<iso::IsoMapEntity>> out;
    for (const auto& w : list)
        if (auto e = w.lock()) out.push_back(std::move(e));
    return out;
}

// Entities of other kinds are passed over, and a pet's tip takes no text.
void showLabel(iso::IsoMapEntity& e, bool show, const std::string& text = {}) {
    if (auto* b = dynamic_cast<GameIsoPlayerBuilding*>(&e))
        b->showDefendedTip(show, text);
    else if (auto* g = dynamic_cast<GameIsoPlayerGarbage*>(&e))
        show ? g->showDefendedTip(true, text) : g->showDefendedTip(false);
    else if (auto* p = dynamic_cast<GameIsoPlayerPet*>(&e))
        p->showDefendedTip(show);
}

int petTypeOf(const Value& enemy) {
    const Pet* pet =
        GameObjectManager::getInstance().getPetById(RecordKey(enemy["itemid"].toString()));
    return pet ? Value(pet->type()).toInt32() : 0;
}

}  // namespace

std::shared_ptr<InvadeController> InvadeController::instance(GameIsoStage& stage,
                                                             Stage& displayStage) {
    auto& holder = InvadeControllerHolder::getInstance();
    // A different stage or display replaces the held controller, because each one is bound to the
    // pair it was built with; ports set on the old one do not carry over.
    if (!holder.controller || holder.stage != &stage || holder.display != &displayStage) {
        holder.controller = std::make_shared<InvadeController>(stage, displayStage);
        holder.stage = &stage;
        holder.display = &displayStage;
    }
    return holder.controller;
}

InvadeController::InvadeController(GameIsoStage& stage, Stage& displayStage)
    : ExpansionMapController(stage, displayStage, 0),
      home_(stage),
      cover_(std::make_shared<iso::IsoInvadeCover>(true)) {
    // Hidden until the first move, when onTrack puts it on the stage.
    cover_->container()->setVisible(false);
}

// The stage may be gone by now (the run's instances end last): the exit
// took the cover off it.
InvadeController::~InvadeController() {
    clearLights();
}

void InvadeController::enter(Event* trigger) {
    reopen();
    ExpansionMapController::enter(trigger);
}

std::vector<InvadeController::EntityPtr> InvadeController::invadedIsoMapObjects() const {
    return alive(collected_);
}

std::vector<InvadeController::EntityPtr> InvadeController::defenders() const {
    return alive(defenders_);
}

// Looks up the reward in the kind of the building or garbage, then turns its item id into the name
// of a player field. A missing model, kind, reward or item, or a count of 0 or less, gives no
// loot.
std::optional<InvadeController::Loot> InvadeController::lootOf(const iso::IsoMapEntity& entity) {
    std::optional<recordformats::ItemCount> reward;
    if (auto* b = dynamic_cast<const GameIsoPlayerBuilding*>(&entity)) {
        const Building* kind = b->modelPtr() ? b->modelPtr()->building() : nullptr;
        if (kind) reward = kind->invadeReward();
    } else if (auto* g = dynamic_cast<const GameIsoPlayerGarbage*>(&entity)) {
        const Garbage* kind = g->modelPtr() ? g->modelPtr()->garbage() : nullptr;
        if (kind) reward = kind->invadeReward();
    }
    if (!reward || reward->count <= 0) return std::nullopt;
    auto& objects = GameObjectManager::getInstance();
    const Item* item = objects.getItemById(RecordKey(reward->id));
    if (!item) {
        log::error("invade: the reward item " + reward->id + " names no item; no loot");
        return std::nullopt;
    }
    Loot loot{reward->id, item->name, reward->count};
    // The friend's own ore stands for the ore of the reward.
    if (loot.name == "gem0") {
        const Player* friendPlayer = objects.neighborPlayer.get();
        // Without a neighbour the name is empty, which InvadeOver logs instead of adding the loot.
        loot.name = friendPlayer ? friendPlayer->selfore : std::string();
    }
    return loot;
}

void InvadeController::dispose() {
    // Listeners go first, so no pointer move can light anything again while the rest is undone.
    // This also clears the base's stage pointer, which is why home_ is used below.
    ExpansionMapController::dispose();
    cover_->container()->setVisible(false);
    home_.removeObject(cover_.get(), false);
    coverShown_ = false;
    // Without this the next entry could meet the same corner, and onTrack would return before
    // scanning.
    corner_.reset();
    // Taken again, so that the next entry finds the stage.
    retakeStage(home_);
    clearLights();
    collected_.clear();
    defenders_.clear();
    okToInvade_ = false;
}

void InvadeController::clearLights() {
    // Defenders are in collected_ too, so one walk covers both lists.
    for (const auto& e : alive(collected_)) {
        e->highLighted(false);
        showLabel(*e, false);
    }
}

void InvadeController::onTrack(const MouseEvent& e) {
    GameIsoStage* s = stage();
    if (!s) return;
    if (!coverShown_) {
        coverShown_ = true;
        cover_->container()->setVisible(true);
        s->addObject(cover_, IsoStageConstants::INVADE_COVER_SCENE);
    }
    const GridPoint tile = tileUnder(e);
    const invade::Corner c =
        invade::cornerUnder(tile.x, tile.y, map()->gridWidth(), map()->gridLength());
    // Within the same area nothing is scanned again and the earlier verdict stands.
    if (corner_ && *corner_ == c) return;
    okToInvade_ = true;
    corner_ = c;
    cover_->moveTo(c.x * IsoStageConstants::TILE_SIZE, c.y * IsoStageConstants::TILE_SIZE, 0);
    clearLights();
    collected_.clear();
    defenders_.clear();
    scanArea(c);
    // The scan may have lit entities before or after it met a forbidden tile.
    if (!okToInvade_) clearLights();
    cover_->isAllowed(okToInvade_);
    s->invadeCoverScene()->render();
}

// Walks the area column by column and handles each owner once, however many of the tiles it
// covers. A corner of (3, 4) covers x 3 to 7 and y 4 to 8. The map's shared pointer is looked up
// for each raw one, and an entity the map does not find is skipped.
void InvadeController::scanArea(invade::Corner c) {
    GameMap& m = *map();
    for (int x = c.x; x < c.x + invade::AREA_WIDTH; ++x) {
        for (int y = c.y; y < c.y + invade::AREA_LENGTH; ++y) {
            iso::Tile* tile = m.getTileAt(x, y);
            if (!tile || !tile->expaned() || tile->isInvaded) {
                okToInvade_ = false;
                // Ends this column only; the next ones are still scanned, and onTrack puts out
                // their lights afterwards.
                break;
            }
            if (iso::IsoMapEntity* owner = tile->owner(); owner && !holds(collected_, owner)) {
                if (auto held = m.find(owner)) {
                    collected_.push_back(held);
                    if (!owner->isRoad()) owner->invadingLighted();
                    if (auto loot = lootOf(*owner))
                        showLabel(*owner, true,
                                  std::to_string(loot->count) + " " +
                                      AppConfig::text.getValue(loot->name));
                }
            }
            for (iso::IsoMapEntity* pet : tile->defencers) {
                if (!pet || holds(defenders_, pet)) continue;
                auto held = m.find(pet);
                if (!held) continue;
                defenders_.push_back(held);
                // A pet may already be there as the owner of a tile.
                if (!holds(collected_, pet)) collected_.push_back(held);
                showLabel(*pet, true);
                pet->invadedLighted();
            }
        }
    }
}

std::vector<Value> InvadeController::defenderRecords() const {
    std::vector<Value> out;
    for (const auto& e : alive(defenders_)) {
        auto* view = dynamic_cast<GameIsoPlayerPet*>(e.get());
        if (!view || !view->modelPtr()) continue;
        const PlayerPet& pet = *view->modelPtr();
        // These records carry the pet's own level and health, unlike the pets chooseEnemies adds,
        // which have an itemid alone.
        out.push_back(Value::object({{"itemid", Value(pet.itemid())},
                                     {"dataid", Value(pet.rowid())},
                                     {"level", Value(pet.level())},
                                     {"exp", Value(pet.exp)},
                                     {"health", Value(pet.health)}}));
    }
    return out;
}

void InvadeController::onClick(const MouseEvent&) {
    // Not a click on the map: the tracking the press stopped goes on.
    if (ports_.clickBlocked && ports_.clickBlocked()) {
        startTracking();
        return;
    }
    // Kept apart from corner_, which later moves and dispose change, so that InvadeOver records
    // the area that was clicked.
    invadedPoint_ = corner_.value_or(invade::Corner{});
    stopTracking();
    std::optional<BattleWorldOption> option;
    if (okToInvade_) {
        auto& objects = GameObjectManager::getInstance();
        const Player* friendPlayer = objects.neighborPlayer.get();
        std::vector<const Pet*> unlockable;
        if (friendPlayer) unlockable = objects.getPlayerUnLockPet(*friendPlayer);
        auto enemies = invade::chooseEnemies(defenderRecords(), unlockable,
                                             ports_.randomBelow ? ports_.randomBelow : randomBelow);
        option = invade::battleOption(friendPlayer ? friendPlayer->gameuid : std::string(),
                                      invadedPoint_, std::move(enemies), petTypeOf);
    }
    auto enter = [this](const BattleWorldOption& o) {
        if (ports_.enterBattle)
            ports_.enterBattle(o);
        else
            GameLog::print("invade: no battle world to enter from (", o.invade_iso_x, ", ",
                           o.invade_iso_y, ")");
    };
    invade::click(okToInvade_, option, services().popups(), enter, [this] { startTracking(); });
}

// Works on the list it is given, since dispose empties collected_.
void InvadeController::InvadeOver(const std::vector<EntityPtr>& collected, const Player& invader) {
    if (services().area().areaState() != kInvadeState) {
        log::error("invade: a won invasion outside the invasion choice is not applied");
        return;
    }
    // With no sns user the name and photo in the record are empty.
    const auto user =
        services().analytics().snsUser().value_or(std::pair<std::string, std::string>{});
    Value record = Value::object({{"invadegameuid", Value(invader.gameuid)},
                                  {"displayname", Value(user.first)},
                                  {"photourl", Value(user.second)},
                                  {"iso_x", Value(invadedPoint_.x)},
                                  {"iso_y", Value(invadedPoint_.y)},
                                  {"battletype", Value(0)}});
    home_.gameMap().invasions().initInvadedTile(Value::array({record}));

    auto& objects = GameObjectManager::getInstance();
    for (const auto& e : collected) {
        if (!e) continue;
        e->setInvadingUser(invader.gameuid);
        auto loot = lootOf(*e);
        if (!loot) continue;
        GameUtils::addLootIcon(loot->count, loot->itemId, e.get());
        Player* me = objects.activePlayer();
        // Read anew for each entity, since an earlier one may have raised the same field: 120 and
        // a loot of 5 give 125. No player or an empty name leaves a value that is no number, so
        // the loot is logged and not added.
        const Value current = me && !loot->name.empty() ? me->getProperty(loot->name) : Value();
        if (current.isNumber()) {
            // A failed update is logged here, so that the remaining entities are still handled.
            try {
                objects.updatePlayer(loot->name, current.toNumber() + loot->count);
            } catch (const std::exception& ex) {
                log::error("invade: the loot " + loot->name + " cannot be added: " + ex.what());
            }
        } else {
            log::error("invade: the player has no field " + loot->name + " for the loot of item " +
                       loot->itemId);
        }
        // The quest progress counts the item whether or not a player field took the loot.
        services().quests().updateQuestsTasks(kQuestAction, loot->itemId, false, loot->count, true);
    }
}

}  // namespace dvk
