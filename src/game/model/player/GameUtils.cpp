/*
 * Pays out rewards, staggers loot icons, checks planned changes to the player and takes apart the
 * small text formats of the game data. Rewards go through GameObjectManager, part by part, so the
 * registry stays the one place where the player, bag, pets and gear change. Loot icons share a
 * counter and a list of timers, which addLootIcon, its timer callback and cancelPendingLoot must
 * keep in step. The text parsers keep no state and leave the pieces as text, so callers convert
 * numbers themselves.
 */
#include "game/model/player/GameUtils.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <stdexcept>

#include "game/model/Item.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/ModelLookups.h"
#include "game/model/player/ModelText.h"
#include "game/model/player/Player.h"
#include "game/model/player/PlayerEquipment.h"
#include "game/model/player/PlayerPet.h"
#include "game/services/GameServices.h"
#include "game/services/ILootService.h"
#include "game/services/IQuestService.h"
#include "game/util/GameLog.h"
#include "runtime/Runtime.h"

namespace dvk {

namespace {

constexpr const char* kRedHeartItem = "100023";
constexpr const char* kBlackHeartItem = "100024";
constexpr const char* kRedHeartCollection = "RedheartCollection";
constexpr const char* kBlackHeartCollection = "BlackheartCollection";

// A list, or the values of an object.
std::vector<Value> entriesOf(const Value& v) {
    // Anything that is neither a list nor an object gives an empty result, so a reward without
    // this part needs no test in the caller. Member names of an object are dropped.
    std::vector<Value> out;
    if (v.isArray()) {
        out = v.asArray();
    } else if (v.isObject()) {
        for (const auto& member : v.asObject()) out.push_back(member.second);
    }
    return out;
}

void applyAccount(const Value& account) {
    if (!account.isObject()) return;
    auto& registry = GameObjectManager::getInstance();
    const Player* player = registry.activePlayer();
    if (!player) return;
    for (const auto& [key, value] : account.asObject()) {
        // Rewards say "power" where the player's field is called energy; without this step the
        // entry would be logged as unknown and lost.
        const std::string field = key == "power" ? "energy" : key;
        if (!Player::hasScalarProperty(field)) {
            GameLog::printError("addReward: the player has no field ", field);
            continue;
        }
        std::int32_t change = value.toInt32();
        std::int32_t current = player->getProperty(field).toInt32();
        try {
            // The reward holds a gain while updatePlayer takes the new total: 40 held and 15
            // gained is written as 55. Each field is written separately, and a refused one is
            // logged so that the rest of the reward is still paid.
            registry.updatePlayer(field, Value(current + change));
        } catch (const std::exception& e) {
            GameLog::printError("addReward: ", e.what());
        }
    }
}

void applyPackage(const Value& package) {
    auto& registry = GameObjectManager::getInstance();
    for (const Value& entry : entriesOf(package)) {
        const Value& id = entry["id"];
        std::int32_t count = entry["count"].toInt32();
        std::string key = id.toString();
        // The tables decide the bag section. The item table is asked first, so an id found in both
        // counts as an item, and an id found in neither is skipped.
        if (lookups::item(key)) {
            registry.updatePlayerPackageById(id, "item", count);
        } else if (lookups::skill(key)) {
            registry.updatePlayerPackageById(id, "skill", count);
        }
    }
}

void applyPets(const Value& pets) {
    auto& registry = GameObjectManager::getInstance();
    for (const Value& entry : entriesOf(pets)) {
        if (!entry.isObject()) continue;
        auto pet = std::make_shared<PlayerPet>();
        applyProperties(*pet, entry);
        registry.addUserPet(std::move(pet));
    }
}

void applyHorseRace(const Value& race) {
    const Value& tickets = race["horse_tickets"];
    if (tickets.isNullish()) return;
    double gain = tickets.toNumber();
    // A gain of 0 or one that is not a number leaves horseRaceInfo untouched.
    if (gain == 0 || std::isnan(gain)) return;
    // This is a reference to the registry's own slot, so the total is changed in place: 2 tickets
    // held and 3 gained leave 5.
    Value& info = GameObjectManager::getInstance().horseRaceInfo;
    if (!info.isObject()) info = Value::object();
    double held = info["horse_tickets"].isNullish() ? 0 : info["horse_tickets"].toNumber();
    if (std::isnan(held)) held = 0;
    info.set("horse_tickets", held + gain);
}

void applyEquipment(const Value& equipment) {
    // Only a list is accepted here, while pets and package entries may also come as the members of
    // an object.
    if (!equipment.isArray()) return;
    auto& registry = GameObjectManager::getInstance();
    for (const Value& entry : equipment.asArray()) {
        if (!entry.isObject()) continue;
        auto piece = std::make_shared<PlayerEquipment>();
        applyProperties(*piece, entry);
        registry.addUserEquipment(std::move(piece));
    }
}

}  // namespace

// Each part is optional and handled on its own. The gains are added to what the player has, so
// passing the same reward twice pays it twice.
void GameUtils::addReward(const Value& reward) {
    if (!reward.isObject()) return;
    applyAccount(reward["Account"]);
    applyPackage(reward["Package"]);
    applyPets(reward["Pet"]);
    applyHorseRace(reward["user_horse_race"]);
    applyEquipment(reward["Equipment"]);
}

// Quest progress is counted at once, while the icon waits its turn. A drop the loot service
// declines returns before either, and leaves the counter alone.
void GameUtils::addLootIcon(std::int32_t amount, const std::string& itemId,
                            const IIsoMapEntity* source, const std::string& collectionItemId) {
    if (amount <= 0) return;
    LootDrop drop{amount, itemId, collectionItemId};
    // A drop that cannot be shown is only logged by the service; the
    // caller's pay-out goes on.
    if (!services().loot().canDrop(drop)) return;
    // The position is copied now because the icon appears later, when source may have moved or
    // gone.
    double x = source ? source->x() : 0;
    double y = source ? source->y() : 0;
    double z = source ? source->z() : 0;
    ++lootsNum;
    IQuestService& quests = services().quests();
    if (itemId == kRedHeartItem)
        quests.updateQuestsTasks(kRedHeartCollection, itemId, false, amount, true);
    if (itemId == kBlackHeartItem)
        quests.updateQuestsTasks(kBlackHeartCollection, itemId, false, amount, true);
    // The callback must remove its own timer id, which is known only after setTimeout returns. The
    // shared holder is captured first and filled afterwards.
    auto id = std::make_shared<TimerId>(0);
    *id = Runtime::scheduler().setTimeout(LOOT_STAGGER_MS * lootsNum, [drop, x, y, z, id] {
        std::erase(pendingLoot(), *id);
        --lootsNum;
        services().loot().showLootIcon(drop, x, y, z);
    });
    pendingLoot().push_back(*id);
}

void GameUtils::cancelPendingLoot() {
    for (TimerId id : pendingLoot()) Runtime::scheduler().cancel(id);
    pendingLoot().clear();
    // Cancelled callbacks never reach their own decrement, so the counter is reset here; otherwise
    // later icons would be delayed for loot that no longer exists.
    lootsNum = 0;
}

std::vector<TimerId>& GameUtils::pendingLoot() {
    static std::vector<TimerId> timers;
    return timers;
}

// Only answers whether the change would be allowed; it writes nothing. Without an active player
// the answer is false.
bool GameUtils::validatePlayer(std::string_view field, double change) {
    const Player* player = GameObjectManager::getInstance().activePlayer();
    if (!player) return false;
    double old = player->getProperty(field).toNumber();
    if (std::isnan(old)) old = 0;
    double next = old + change;
    // Population may grow up to populationmax: 8 of 10 accepts 2 more but not 3. The next line
    // keeps the maximum from dropping below the population already there.
    if (field == "population" && change > 0) return next <= player->populationmax;
    if (field == "populationmax" && change < 0) return player->population <= next;
    if (change < 0) return next >= 0;
    return true;
}

double GameUtils::randBetween(double start, double end) {
    static std::mt19937_64 engine{std::random_device{}()};
    // An empty or reversed range, or a bound that is not a number, returns start, since the
    // distribution needs start not to exceed end.
    if (!(end > start)) return start;
    std::uniform_real_distribution<double> d(start, end);
    double v = d(engine);
    // Rounding can make the distribution return end itself, so that value is replaced to keep end
    // out of the range.
    return v < end ? v : start;
}

std::int32_t GameUtils::getMoney(std::string_view resourceName, std::int32_t amount) {
    const Item* item = lookups::item(resourceName);
    if (!item) {
        GameLog::printError("getMoney: no item named ", std::string(resourceName));
        // An unknown item costs 0 after the log entry, so a caller should not read 0 as proof of a
        // free item.
        return 0;
    }
    return item->cashPriceFor(amount);
}

Value GameUtils::parseGrid(std::string_view text) {
    // The empty text gives two numbers, while "3_4" gives the texts "3" and "4".
    if (text.empty()) return Value::array({0, 0});
    auto parts = splitText(text, '_');
    if (parts.size() > text.size()) parts.resize(text.size());
    Value list = Value::array();
    for (auto& p : parts) list.push(Value(p));
    return list;
}

namespace {

Value fieldsFromPieces(std::string_view text, std::initializer_list<const char*> names) {
    Value list = Value::array();
    for (const std::string& piece : splitText(text, ',')) {
        auto parts = splitText(piece, ':');
        Value record = Value::object();
        std::size_t i = 0;
        for (const char* name : names) {
            // For type, id and count, the piece "item:100:3" fills all three, while "skill:7"
            // gives a record without count. Parts beyond the names are ignored.
            if (i < parts.size()) record.set(name, Value(parts[i]));
            ++i;
        }
        list.push(record);
    }
    return list;
}

}  // namespace

Value GameUtils::needItemStringToArray(std::string_view text) {
    return fieldsFromPieces(text, {"type", "id", "count"});
}

Value GameUtils::effectStringToArray(std::string_view text) {
    return fieldsFromPieces(text, {"type", "num"});
}

// The text "1,2-3" gives [["1", "2"], ["3"]]. Since the hyphen separates routes, a part cannot
// hold a negative number.
Value GameUtils::routeStringToArray(std::string_view text) {
    Value routes = Value::array();
    for (const std::string& group : splitText(text, '-')) {
        Value list = Value::array();
        for (const std::string& part : splitText(group, ',')) list.push(Value(part));
        routes.push(list);
    }
    return routes;
}

Value GameUtils::rewordStringToArray(std::string_view text) {
    Value list = Value::array();
    if (text.size() > 1 && text.find(',', 1) != std::string_view::npos)
        for (const std::string& part : splitText(text, ',')) list.push(Value(part));
    // The whole text is always the last entry: "a,b" gives "a", "b" and "a,b", and a text without
    // a comma gives just itself.
    list.push(Value(std::string(text)));
    return list;
}

std::string GameUtils::replaceFeedObjectBrace(std::string text, const std::vector<Value>& values) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::string placeholder = "{" + std::to_string(i) + "}";
        auto at = text.find(placeholder);
        // Only the first occurrence of each placeholder is replaced. Values go in one after
        // another, so a first value containing "{1}" would itself be filled by the second.
        if (at != std::string::npos) text.replace(at, placeholder.size(), values[i].toString());
    }
    return text;
}

// Binary search over first to last, both included, in a list sorted in rising order. Looking for 9
// in 2, 5, 9, 14 tries index 1, moves first to 2 and returns 2. Among equal values, whichever is
// met first is returned.
std::int32_t GameUtils::arraySearch(double sought, const std::vector<double>& list,
                                    std::int32_t first, std::int32_t last) {
    while (first <= last) {
        std::int32_t middle =
            static_cast<std::int32_t>(std::floor((static_cast<double>(first) + last) / 2));
        if (middle < 0 || static_cast<std::size_t>(middle) >= list.size()) return -1;
        double at = list[static_cast<std::size_t>(middle)];
        if (at > sought) {
            last = middle - 1;
        } else if (at < sought) {
            first = middle + 1;
        } else {
            return middle;
        }
    }
    return -1;
}

// Values are compared as whole numbers, so 1.2 and 1.9 count as equal. The result is -1, 0 or 1,
// so std::sort would need it wrapped as a test for less than 0.
int GameUtils::sortOnbyInt(const Value& a, const Value& b, std::string_view field) {
    std::int32_t x = a[field].toInt32();
    std::int32_t y = b[field].toInt32();
    return x > y ? 1 : x < y ? -1 : 0;
}

}  // namespace dvk
