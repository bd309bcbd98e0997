// The owned lists of Player: building them from wire arrays, and the
// queries and changes the rest of the client makes to them.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "game/model/Equipment.h"
#include "game/model/EquipmentQuality.h"
#include "game/model/Pet.h"
#include "game/model/player/ModelLookups.h"
#include "game/model/player/ModelText.h"
#include "game/model/player/Player.h"
#include "game/model/player/PlayerBuilding.h"
#include "game/model/player/PlayerEquipment.h"
#include "game/model/player/PlayerGamble.h"
#include "game/model/player/PlayerGambleExchange.h"
#include "game/model/player/PlayerGarbage.h"
#include "game/model/player/PlayerPet.h"
#include "game/model/player/PlayerProp.h"
#include "game/model/player/PlayerZhenFa.h"
#include "game/model/player/PlayerTech.h"
#include "game/model/player/PlayerTimeQueue.h"
#include "game/util/GameLog.h"
#include "runtime/Log.h"

namespace dvk {

namespace {

// A block whose corner lies at 16 covers tiles 16 to 23.
constexpr int kBlockSide = 8;  // tiles of one opened land block

// One object per element, filled by name, appended. A value that is not a
// list is refused; an element that is not an object is skipped (logged).
template <class T>
bool appendFilled(const Value& list, Player::List<T>& out, std::size_t bound = SIZE_MAX) {
    // Null or undefined counts as an empty list: the call succeeds and the objects already held
    // stay.
    if (list.isNullish()) return true;
    if (!list.isArray()) return false;
    const auto& elements = list.asArray();
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const Value& element = elements[i];
        // The bound covers the whole target list, earlier entries included. With a bound of 100,
        // 98 objects held and 5 elements sent, two are added and the log reports 3 left out. The
        // call still returns true, since false is kept for a value of the wrong shape.
        if (out.size() >= bound) {
            log::error(std::string("Player: the reply lists ") + std::to_string(elements.size()) +
                       " " + T::kClassName + " records; the map holds " + std::to_string(bound) +
                       ", the other " + std::to_string(elements.size() - i) + " are left out");
            break;
        }
        if (!element.isObject()) {
            GameLog::printError("Player: skipped a ", T::kClassName,
                                " that is not an object: ", element);
            continue;
        }
        auto object = std::make_shared<T>();
        applyProperties(*object, element);
        out.push_back(std::move(object));
    }
    return true;
}

// Erases at most one object; later ones with the same data id stay, and an unknown id changes
// nothing.
template <class T>
void removeFirst(Player::List<T>& list, std::int32_t dataid) {
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const auto& o) { return o->dataid() == dataid; });
    if (it != list.end()) list.erase(it);
}

// As removeFirst, but tells whether something was erased, which removePropByDataId needs to decide
// whether to try its second list.
template <class T>
bool removeFirstFound(Player::List<T>& list, std::int32_t dataid) {
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const auto& o) { return o->dataid() == dataid; });
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

}  // namespace

// Like the other assign methods built on appendFilled, this adds to the list and does not clear
// it, so a second call with the same reply would double the entries.
bool Player::assignBuildings(const Value& list) {
    return appendFilled(list, buildings_, kMapTiles);
}
bool Player::assignProps(const Value& list) {
    return appendFilled(list, props_, kMapTiles);
}
bool Player::assignRoadWalls(const Value& list) {
    return appendFilled(list, roadWalls_, kMapTiles);
}
bool Player::assignPets(const Value& list) {
    return appendFilled(list, pets_, kMapTiles);
}
bool Player::assignGarbages(const Value& list) {
    return appendFilled(list, garbages_, kMapTiles);
}
// Equipment takes the default bound, SIZE_MAX, so its count is not tied to the number of map
// tiles.
bool Player::assignEquipment(const Value& list) {
    return appendFilled(list, equipment_);
}

// Each point is the low corner of an opened block, as checkPointInExpanedMapPoints reads it.
// Points are appended without a duplicate test; a repeated corner does not alter that check's
// answer.
bool Player::assignUserMap(const Value& list) {
    if (list.isNullish()) return true;
    if (!list.isArray()) return false;
    for (const Value& element : list.asArray()) {
        if (!element.isObject()) continue;
        expandedPoints_.emplace_back(element["iso_x"].toInt32(), element["iso_y"].toInt32());
    }
    return true;
}

// Elements are read as "id:level" text, so there is no object test here. An element whose text is
// empty still adds a tech, with id 0 and level 0.
bool Player::assignTech(const Value& list) {
    if (list.isNullish()) return true;
    if (!list.isArray()) return false;
    for (const Value& element : list.asArray()) {
        auto tech = std::make_shared<PlayerTech>();
        tech->setPlayerTech(element.toString());
        tech_.push_back(std::move(tech));
    }
    return true;
}

bool Player::assignUserTimeQueue(const Value& list) {
    if (list.isNullish()) return true;
    if (!list.isArray()) return false;
    for (const Value& element : list.asArray()) {
        // Elements that are not objects are skipped without a log entry, unlike in appendFilled.
        if (!element.isObject()) continue;
        timeQueues_.push_back(
            std::make_shared<PlayerTimeQueue>(PlayerTimeQueue::fromWire(element)));
    }
    return true;
}

// Replaces the list instead of appending. The shape test comes before the clear, so a refused
// value leaves the old gambles in place. After a successful call, pointers obtained earlier from
// getPlayerGambleById must not be used unless something else still shares the objects.
bool Player::assignGamble(const Value& list) {
    if (!list.isArray() && !list.isNullish()) return false;
    gamble_.clear();
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Value& e = list[i];
        auto g = std::make_shared<PlayerGamble>();
        g->gambleid = e["gambleid"].toInt32();
        g->reward_num = e["reward_num"].toInt32();
        g->times = e["times"].toInt32();
        gamble_.push_back(std::move(g));
    }
    return true;
}

// Replaces the whole list in the same way as assignGamble, so earlier pointers from
// getPlayerGambleExchangeById go stale too.
bool Player::assignGambleExchange(const Value& list) {
    if (!list.isArray() && !list.isNullish()) return false;
    gambleExchange_.clear();
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Value& e = list[i];
        auto x = std::make_shared<PlayerGambleExchange>();
        x->id = e["id"].toInt32();
        // A null or undefined text becomes the empty string here and is never passed through
        // toString. The setters, not direct writes, are used because they also fill the parts
        // derived from the text.
        x->setExchange(e["exchange"].isNullish() ? std::string() : e["exchange"].toString());
        x->setCost(e["cost"].isNullish() ? std::string() : e["cost"].toString());
        x->status = e["status"].toInt32();
        gambleExchange_.push_back(std::move(x));
    }
    return true;
}

// --- Adding -----------------------------------------------------------------

void Player::addPlayerBuilding(std::shared_ptr<PlayerBuilding> b) {
    // Null is dropped here and in the other adders, because the loops over these lists dereference
    // each element without a test. The adders check neither kMapTiles nor duplicates.
    if (b) buildings_.push_back(std::move(b));
}
void Player::addProps(std::shared_ptr<PlayerProp> p) {
    if (p) props_.push_back(std::move(p));
}
void Player::addRoad_walls(std::shared_ptr<PlayerProp> p) {
    if (p) roadWalls_.push_back(std::move(p));
}
void Player::addPets(std::shared_ptr<PlayerPet> p) {
    if (p) pets_.push_back(std::move(p));
}
void Player::addGarbages(std::shared_ptr<PlayerGarbage> g) {
    if (g) garbages_.push_back(std::move(g));
}

// --- Buildings and pets -----------------------------------------------------

Player::List<PlayerBuilding> Player::getPlayerBuidlingByItemId(const std::string& itemId,
                                                               std::int32_t minLevel) const {
    List<PlayerBuilding> result;
    for (const auto& b : buildings_) {
        const Building* record = b->building();
        // The level limit is inclusive: a minLevel of 3 accepts levels 3 and 4 but not 2. A
        // building whose item id has no static record is left out even when the id matches.
        if (record && b->itemid() == itemId && b->level() >= minLevel) result.push_back(b);
    }
    return result;
}

std::shared_ptr<PlayerBuilding> Player::getPlayerBuidlingByItemIdWithUnDeployed(
    const std::string& itemId) const {
    // A grid x of -1 or less marks a building that is not placed on the map. The first such
    // building in list order wins, and no static record is needed.
    for (const auto& b : buildings_)
        if (b->itemid() == itemId && b->gridX() <= -1) return b;
    return nullptr;
}

Player::List<PlayerPet> Player::getPlayerPetByItemId(const std::string& itemId) const {
    List<PlayerPet> result;
    for (const auto& p : pets_) {
        const Pet* record = p->pet();
        // An empty item id selects the pets of all kinds, still only those with a static record.
        // Callers may therefore dereference pet() on the results, as getPlayerSpecialPetByItemId
        // does.
        if (record && (itemId.empty() || record->id == itemId)) result.push_back(p);
    }
    return result;
}

// Narrows the result of getPlayerPetByItemId, so an empty id yields the special pets of all kinds.
Player::List<PlayerPet> Player::getPlayerSpecialPetByItemId(const std::string& itemId) const {
    List<PlayerPet> result;
    for (const auto& p : getPlayerPetByItemId(itemId))
        if (p->pet()->is_special > 0) result.push_back(p);
    return result;
}

// Finds the first usable pet of a kind that the caller has not already taken. With two available
// pets of one kind, passing the first in exclude returns the second, and passing both returns
// null.
std::shared_ptr<PlayerPet> Player::getPlayerPetByPetId(
    const std::string& itemId, const std::vector<const PlayerPet*>& exclude) const {
    for (const auto& p : pets_) {
        if (p->itemid() != itemId) continue;
        // Pets already in a formation count as usable here, while getIdlePets leaves them out.
        if (p->status() != PlayerPet::STATUS_AVAILABLE &&
            p->status() != PlayerPet::STATUS_IN_FORMATION)
            continue;
        // Compared by object address, since pets of one kind share their data id and could not be
        // told apart by it.
        if (std::find(exclude.begin(), exclude.end(), p.get()) != exclude.end()) continue;
        return p;
    }
    return nullptr;
}

// Matches the id of the static record and ignores status, so a pet without a record is not found.
std::shared_ptr<PlayerPet> Player::getPlayerPetById(const std::string& id) const {
    for (const auto& p : pets_) {
        const Pet* record = p->pet();
        if (record && record->id == id) return p;
    }
    return nullptr;
}

// A pet's data id is its kind, so this gives the first pet of that kind, not one particular
// animal.
std::shared_ptr<PlayerPet> Player::getPlayerPetByDataId(std::int32_t dataid) const {
    for (const auto& p : pets_)
        if (p->dataid() == dataid) return p;
    return nullptr;
}

Player::List<PlayerPet> Player::getIdlePets() const {
    List<PlayerPet> idle;
    for (const auto& p : pets_)
        if (p->status() == PlayerPet::STATUS_AVAILABLE) idle.push_back(p);
    // Numeric ids are ordered by value, so "9" comes before "10", where text order would reverse
    // them. The sort is stable: pets of the same kind keep their list order. Only the local copy
    // is sorted, and pets_ keeps its own order.
    std::stable_sort(idle.begin(), idle.end(), [](const auto& a, const auto& b) {
        double ka = stringToNumber(a->itemid());
        double kb = stringToNumber(b->itemid());
        if (std::isnan(ka) || std::isnan(kb)) return a->itemid() < b->itemid();
        return ka < kb;
    });
    return idle;
}

void Player::removeGarbageByDataId(std::int32_t dataid) {
    removeFirst(garbages_, dataid);
}
void Player::removeBuildingByDataId(std::int32_t dataid) {
    removeFirst(buildings_, dataid);
}
void Player::removeRoadByDataId(std::int32_t dataid) {
    removeFirst(roadWalls_, dataid);
}

// Props and road or wall pieces live in separate lists but are removed through one call. The road
// list is tried only when no prop has the id, so at most one object goes.
void Player::removePropByDataId(std::int32_t dataid) {
    if (!removeFirstFound(props_, dataid)) removeRoadByDataId(dataid);
}

// Moves the first pet of the kind into removedPets_ instead of dropping it, so
// addPetFromTemPetsByDataId can bring it back.
void Player::removePetByDataId(std::int32_t dataid) {
    auto it = std::find_if(pets_.begin(), pets_.end(),
                           [&](const auto& p) { return p->dataid() == dataid; });
    if (it == pets_.end()) return;
    // The pointer must be copied before the erase, which invalidates the iterator. The copy also
    // keeps the pet alive.
    removedPets_.push_back(*it);
    pets_.erase(it);
}

// Picks the pet by address, so others of its kind stay. Returns false when the pet is not in the
// list, for instance because it was removed before.
bool Player::removePet(const PlayerPet* pet) {
    auto it =
        std::find_if(pets_.begin(), pets_.end(), [&](const auto& p) { return p.get() == pet; });
    if (it == pets_.end()) return false;
    removedPets_.push_back(*it);
    pets_.erase(it);
    return true;
}

// Undoes a removal for the first parked pet with this data id. The pet goes to the end of pets_,
// not back to its old place, and its status is left as it was.
void Player::addPetFromTemPetsByDataId(std::int32_t dataid) {
    auto it = std::find_if(removedPets_.begin(), removedPets_.end(),
                           [&](const auto& p) { return p->dataid() == dataid; });
    if (it == removedPets_.end()) return;
    pets_.push_back(*it);
    removedPets_.erase(it);
}

// Writes only exp, and only on the first pet of the kind; an unknown kind changes nothing.
void Player::updatePetLevel(const Value& object) {
    const std::string kind = object["itemid"].toString();
    for (const auto& p : pets_) {
        if (p->itemid() == kind) {
            p->exp = object["exp"].toInt32();
            return;
        }
    }
}

void Player::updatePet(const std::string& itemId, const Value& object) {
    for (const auto& p : pets_) {
        if (p->itemid() == itemId) {
            // The fill can include status, whose setter may take a pet out of the active player's
            // list. The return directly after it keeps the loop from going on over a changed list.
            applyProperties(*p, object);
            return;
        }
    }
}

// --- Techs ------------------------------------------------------------------

PlayerTech* Player::getTechById(std::int32_t techId) const {
    // The list keeps ownership of the returned object. Null means the player does not have the
    // tech.
    for (const auto& t : tech_)
        if (t->id == techId) return t.get();
    return nullptr;
}

// With isNew set, a tech is appended at level 1 without looking for an existing one, so the caller
// must know that it is new. Otherwise the owned tech goes up one level, such as from 2 to 3, and
// null is returned if it is not owned.
PlayerTech* Player::updateTech(std::int32_t techId, bool isNew) {
    if (isNew) {
        tech_.push_back(std::make_shared<PlayerTech>(techId, 1));
        return tech_.back().get();
    }
    PlayerTech* owned = getTechById(techId);
    if (owned) ++owned->level;
    return owned;
}

// --- Equipment --------------------------------------------------------------

PlayerEquipment* Player::getEquipmentByDataId(std::int32_t dataid) const {
    for (const auto& e : equipment_)
        if (e->dataid == dataid) return e.get();
    return nullptr;
}

// Equipment exposes dataid as a field, not a method, so the removeFirst template does not fit
// here.
void Player::removeEquipmentByDataId(std::int32_t dataid) {
    auto it = std::find_if(equipment_.begin(), equipment_.end(),
                           [&](const auto& e) { return e->dataid == dataid; });
    if (it != equipment_.end()) equipment_.erase(it);
}

// Computes the base value plus the quality bonus: a value of 50 with a factor of 2 gives 50 + 100
// = 150. Without a quality record the factor is 0 and the plain 50 is returned. A missing piece or
// equipment record gives -1.
std::int32_t Player::getEquipmentValue(std::int32_t dataid) const {
    const PlayerEquipment* piece = getEquipmentByDataId(dataid);
    const Equipment* record = piece ? piece->equipment() : nullptr;
    if (!record) return -1;
    const EquipmentQuality* quality = lookups::equipmentQuality(piece->quality);
    double factor = quality ? quality->factorFor(record->type) : 0;
    return toInt32(record->value + factor * record->value);
}

// Returns the factor for the equipment's type, not the quality id. A missing quality record gives
// -1 here, whereas getEquipmentValue falls back to the base value.
std::int32_t Player::getEquipmentQualityByDataId(std::int32_t dataid) const {
    const PlayerEquipment* piece = getEquipmentByDataId(dataid);
    const Equipment* record = piece ? piece->equipment() : nullptr;
    const EquipmentQuality* quality = piece ? lookups::equipmentQuality(piece->quality) : nullptr;
    if (!record || !quality) return -1;
    return quality->factorFor(record->type);
}

void Player::changeEquipment(std::int32_t oldDataid, std::int32_t wornDataid,
                             const std::string& petItemId) {
    for (const auto& e : equipment_) {
        // Item id "0" marks a piece that no pet wears. The two tests are independent and run in
        // this order, so if both ids name the same piece it ends up worn by petItemId. An old id
        // that matches nothing simply takes nothing off.
        if (e->dataid == oldDataid) e->petitemid = "0";
        if (e->dataid == wornDataid) e->petitemid = petItemId;
    }
}

void Player::strengthenEquipment(std::int32_t dataid) {
    // An unknown id is ignored, and no upper limit is applied to the strength.
    if (PlayerEquipment* piece = getEquipmentByDataId(dataid)) ++piece->strengthen;
}

// --- Formations, land, invasions ------------------------------------------

Value Player::getZhenFaData(std::int32_t zhenfaId) const {
    // Formations stay as raw wire values in zhenfa; an id that is not there gives a null value.
    return PlayerZhenFa::find(zhenfa, zhenfaId);
}

Value Player::getDefaultZhenFa() const { return PlayerZhenFa::defaultIn(zhenfa); }

// Gives 0 when there is no default record to read, as with an empty formation list.
std::int32_t Player::getDefaultZhenFaDataid() const {
    Value def = getDefaultZhenFa();
    return def.isObject() ? def["zhenfaid"].toInt32() : 0;
}

bool Player::checkPointInExpanedMapPoints(GridPoint p) const {
    // The low edge belongs to the block and the high edge does not. A corner at (8, 16) covers x 8
    // to 15 and y 16 to 23, so x 16 falls to the next block and neighbours do not overlap.
    for (const GridPoint& b : expandedPoints_)
        if (b.x <= p.x && p.x < b.x + kBlockSide && b.y <= p.y && p.y < b.y + kBlockSide)
            return true;
    return false;
}

bool Player::isInvadedThisFriend(const std::string& friendGameuid) const {
    // Ids are compared as text, so an id sent as a number can match as well.
    for (std::size_t i = 0; i < user_beinvade.size(); ++i)
        if (user_beinvade[i]["fgameuid"].toString() == friendGameuid) return true;
    return false;
}

// --- Gambles and time queues ------------------------------------------------

PlayerGamble* Player::getPlayerGambleById(std::int32_t gambleId) const {
    for (const auto& g : gamble_)
        if (g->gambleid == gambleId) return g.get();
    return nullptr;
}

// Refreshes gambles already held; an incoming id that matches none is ignored, not added.
void Player::updatagamble(const Value& list) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Value& incoming = list[i];
        for (const auto& g : gamble_) {
            if (g->gambleid != incoming["gambleid"].toInt32()) continue;
            g->reward_num = incoming["reward_num"].toInt32();
            g->times = incoming["times"].toInt32();
        }
    }
}

PlayerGambleExchange* Player::getPlayerGambleExchangeById(std::int32_t exchangeId) const {
    for (const auto& x : gambleExchange_)
        if (x->id == exchangeId) return x.get();
    return nullptr;
}

// Updates each entry with this id, while getPlayerGambleExchangeById returns only the first.
void Player::setPlayerGambleExchangeStatus(std::int32_t exchangeId, std::int32_t status) {
    for (const auto& x : gambleExchange_)
        if (x->id == exchangeId) x->status = status;
}

PlayerTimeQueue* Player::getPlayerTimeQueueById(std::int32_t typeId) const {
    for (const auto& q : timeQueues_)
        if (q->typeId == typeId) return q.get();
    return nullptr;
}

// Updates or inserts: queues of the record's type merge it, and only when none matched is a new
// one built. Without the matched flag, each update would append another queue of the same type.
void Player::updataUserTimeQueueOne(const Value& record) {
    if (!record.isObject()) {
        GameLog::printError("Player: ignored a time queue that is not an object: ", record);
        return;
    }
    const std::int32_t typeId = record["typeid"].toInt32();
    bool matched = false;
    for (const auto& q : timeQueues_) {
        if (q->typeId != typeId) continue;
        q->merge(record);
        matched = true;
    }
    if (!matched)
        timeQueues_.push_back(std::make_shared<PlayerTimeQueue>(PlayerTimeQueue::fromWire(record)));
}

}  // namespace dvk
