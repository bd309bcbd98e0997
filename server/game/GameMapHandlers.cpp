// Buying, building, producing, harvesting, moving and removing map objects,
// and opening land.

#include <algorithm>
#include <cmath>

#include "GameContext.h"

namespace dvk::gateway {

namespace {

// The offices of a government building: the entries of its `slot_name`.
std::int64_t officeCount(const RuleRow& building) {
    const std::string names = RuleData::attr(building, "slot_name");
    // Needed because the count below is commas plus one, which would give an empty list one
    // office.
    if (names.empty()) return 0;
    // "a,b,c" has two commas and so three offices, with job indexes 0 to 2.
    return static_cast<std::int64_t>(std::count(names.begin(), names.end(), ',')) + 1;
}

// Office records are keyed by their `jobindex`.
bool officeFilled(const Value& offices, std::int64_t job) {
    // The list is searched by job index, so offices may be filled in any order. A record that is
    // no array counts as having none filled.
    for (std::size_t i = 0; offices.isArray() && i < offices.size(); ++i)
        if (offices[i].isObject() && offices[i]["jobindex"].toInt32() == job) return true;
    return false;
}

// The finish-now bracket of `seconds` left, as the client prices it: row 1
// up to its duration, else the first row (ascending id) that covers the
// time, else (none, or one of 0) the last row below it.
std::int64_t finishBracketPrice(const RuleData& rules, std::int64_t seconds) {
    std::vector<const RuleRow*> rows = rules.rows("SpeedUp");
    // The ids are compared as numbers, so 10 comes after 9. Only the local list of pointers is
    // sorted, not the rules themselves.
    std::sort(rows.begin(), rows.end(), [](const RuleRow* a, const RuleRow* b) {
        return RuleData::attrInt(*a, "id") < RuleData::attrInt(*b, "id");
    });
    // A result of 0 means there is no price; speedUp refuses it rather than finishing for free.
    if (rows.empty()) return 0;
    for (const RuleRow* r : rows)
        if (RuleData::attrInt(*r, "id") == 1 && seconds <= RuleData::attrInt(*r, "time_duration"))
            return RuleData::attrInt(*r, "cash_cost");
    // With durations 60, 300 and 600 and costs 1, 5 and 0, 200 seconds stop at the second row and
    // cost 5. 400 seconds stop at the third row, whose cost is 0, so the row below it gives 5
    // again.
    const RuleRow* below = nullptr;
    for (const RuleRow* r : rows) {
        if (RuleData::attrInt(*r, "time_duration") >= seconds) {
            const std::int64_t cost = RuleData::attrInt(*r, "cash_cost");
            if (cost != 0 || !below) return cost;
            return RuleData::attrInt(*below, "cash_cost");
        }
        below = r;
    }
    // More time than the longest bracket covers still costs no more than the last row.
    return RuleData::attrInt(*rows.back(), "cash_cost");
}

// The parts start at 0, so a purchase fills in only what it takes. Callers test a price with
// affordable and then take it with charge.
struct Price {
    std::int64_t coin = 0, wood = 0, essence = 0, points = 0;
};

// A row's price in resources; each purchase adds what the client takes
// beside it.
Price priceOf(const RuleRow& row) {
    Price p;
    p.coin = RuleData::attrInt(row, "coin_cost");
    p.wood = RuleData::attrInt(row, "wood_cost");
    p.essence = RuleData::attrInt(row, "essence_cost");
    return p;
}

// All four resources must suffice together, and a balance equal to the price is enough.
bool affordable(const PlayerRecord& pl, const Price& p) {
    return pl.coin >= p.coin && pl.wood >= p.wood && pl.essence >= p.essence &&
           pl.points >= p.points;
}

// Takes the price without testing it, so affordable must have passed on the same price first;
// otherwise a balance could drop below zero.
void charge(PlayerRecord& pl, const Price& p) {
    pl.coin -= p.coin;
    pl.wood -= p.wood;
    pl.essence -= p.essence;
    pl.points -= p.points;
}

// What removing an object of `itemId` pays back: its `coin_destroy`, but
// never more than the cheapest coin price a shop row sells it for (an
// object no row sells for coins pays nothing back), so buying and removing
// never makes coins.
std::int64_t destroyRefund(const RuleData& rules, const std::string& kind,
                           const std::string& itemId) {
    std::int64_t refund = rules.integer(kind, itemId, "coin_destroy");
    // A row that pays nothing back needs no search through the shop.
    if (refund <= 0) return 0;
    std::int64_t cheapest = 0;
    bool sold = false;
    for (const RuleRow* r : rules.rows("ShopItem")) {
        if (RuleData::attr(*r, "item_id") != itemId) continue;
        // A negative shop price counts as 0, so the refund can't turn negative.
        std::int64_t price = std::max<std::int64_t>(0, RuleData::attrInt(*r, "coin_cost"));
        // The flag is needed because 0 is also a real price and can't mean "not found yet". With a
        // coin_destroy of 50 and shop prices of 80 and 30, the refund is 30.
        cheapest = sold ? std::min(cheapest, price) : price;
        sold = true;
    }
    // If no shop row sells the item, cheapest is still 0 and so is the refund.
    return std::min(refund, cheapest);
}

// Returns the entry at the index, or the last one when the list is shorter: "5,10,20" gives "10"
// for index 1 and "20" for index 7. An empty list or entry gives "0", which produce and harvest
// read as no product.
std::string firstEntry(const std::string& list, std::size_t index) {
    auto parts = splitText(list, ',');
    if (parts.empty()) return "0";
    if (index >= parts.size()) index = parts.size() - 1;
    return parts[index].empty() ? "0" : parts[index];
}

}  // namespace

// The request's itemid is the id of a ShopItem row; that row's item_id names the Building or Prop.
// Every refusal comes before the charge, so a refused purchase changes nothing.
GameResult GameService::buyBuilding(Context& c) {
    std::string rowId = c.text("itemid");
    const RuleRow* shop = rules_.row("ShopItem", rowId);
    if (!shop) return GameResult::fail(kErrUnknownObject, "Unknown shop item " + rowId);
    std::string type = RuleData::attr(*shop, "type");
    std::string itemId = RuleData::attr(*shop, "item_id");
    std::int64_t x = c.integer("iso_x"), y = c.integer("iso_y");
    if (!onHome(x, y)) return GameResult::fail(kErrInvalidState, "Position outside the home");
    ObjectRecord o;
    o.gameuid = c.player.gameuid;
    o.itemid = itemId;
    o.iso_x = x;
    o.iso_y = y;
    o.updatetime = c.now;
    if (type == "Building") {
        if (!rules_.row("Building", itemId))
            return GameResult::fail(kErrUnknownObject, "Unknown building");
        o.kind = "building";
    } else if (type == "Prop") {
        if (!rules_.row("Prop", itemId)) return GameResult::fail(kErrUnknownObject, "Unknown prop");
        // Roads and walls share a kind of their own, which is the one loadWallRoad asks the store
        // for.
        o.kind = isRoad(itemId) || isWall(itemId) ? "road_wall" : "prop";
    } else {
        return GameResult::fail(kErrInvalidState, "Shop item " + rowId + " is not a map object");
    }
    // The object has no dataid before it is inserted, so 0 stands where move passes the object's
    // own id.
    if (auto refused = footprintRefusal(c.player.gameuid, o.kind, itemId, x, y, 0)) return *refused;
    // What the client takes for a map object: coins, essence and the points
    // price, never wood.
    Price price;
    price.coin = techCoinCost(c.player.gameuid, *shop);
    price.essence = RuleData::attrInt(*shop, "essence_cost");
    price.points = RuleData::attrInt(*shop, "cash_cost");
    if (!affordable(c.player, price))
        return GameResult::fail(kErrNotEnough, "Not enough resources");
    charge(c.player, price);
    // The reply carries the new dataid because build, move, produce and the other building
    // commands name an object by it.
    std::int64_t dataid = store_.insertObject(o);
    GameResult r;
    r.data = Value::object({{"dataid", num(dataid)}});
    return r;
}

GameResult GameService::buyPet(Context& c) {
    std::string rowId = c.text("itemid");
    const RuleRow* shop = rules_.row("ShopItem", rowId);
    if (!shop || RuleData::attr(*shop, "type") != "Pet")
        return GameResult::fail(kErrUnknownObject, "Unknown pet offer " + rowId);
    std::string itemId = RuleData::attr(*shop, "item_id");
    if (!rules_.row("Pet", itemId)) return GameResult::fail(kErrUnknownObject, "Unknown pet");
    // A pet offer takes its wood price too, unlike a map object in buyBuilding. priceOf leaves
    // points out, so they are added on the next line.
    Price price = priceOf(*shop);
    price.points = RuleData::attrInt(*shop, "cash_cost");
    if (!affordable(c.player, price))
        return GameResult::fail(kErrNotEnough, "Not enough resources");
    charge(c.player, price);
    ObjectRecord o;
    o.gameuid = c.player.gameuid;
    o.kind = "pet";
    o.itemid = itemId;
    o.iso_x = c.integer("iso_x");
    o.iso_y = c.integer("iso_y");
    o.updatetime = c.now;
    GameResult r;
    r.data = Value::object({{"dataid", num(store_.insertObject(o))}});
    return r;
}

// Each call does one construction step; the building is complete once construct_step reaches
// total_construct_step, which reads as 1 when the row has none.
GameResult GameService::build(Context& c) {
    auto o = store_.object(c.player.gameuid, c.integer("dataid"));
    if (!o || o->kind != "building") return GameResult::fail(kErrUnknownObject, "Unknown building");
    const RuleRow* b = rules_.row("Building", o->itemid);
    if (!b) return GameResult::fail(kErrUnknownObject, "Unknown building kind");
    std::int64_t total = RuleData::attrInt(*b, "total_construct_step", 1);
    if (o->construct_step >= total) return GameResult::fail(kErrInvalidState, "Already built");
    // A government building with offices is finished by staffing them (the
    // office screen's finish takes no energy).
    const std::int64_t offices = officeCount(*b);
    // Only the last step is paid for by staffing. With a total of 3, the steps from 0 and 1 take
    // energy, and the step from 2 needs the offices filled.
    const bool staffedStep = offices > 0 && RuleData::attr(*b, "type") == "government" &&
                             o->construct_step + 1 >= total;
    if (staffedStep) {
        // joinByCash writes this record under the same key, built from the building's dataid.
        const Value filled =
            store_.record(c.player.gameuid, "office_" + numText(o->dataid), Value::array());
        // Every job index from 0 up must be present; the first gap refuses the step before
        // anything has changed.
        for (std::int64_t i = 0; i < offices; ++i)
            if (!officeFilled(filled, i))
                return GameResult::fail(kErrInvalidState, "Office " + numText(i) + " is empty");
    } else if (!spendEnergy(c.player, RuleData::attrInt(*b, "build_energy_cost"))) {
        return GameResult::fail(kErrNotEnough, "Not enough energy");
    }
    o->construct_step += 1;
    // construct_step has just been raised, so minus one gives the step done now. With build_exp
    // "10,20" the first step earns 10, the second 20, and further steps stay at 20.
    c.player.exp += ruleInt(firstEntry(RuleData::attr(*b, "build_exp"), o->construct_step - 1), 0);
    // Population counts only once the building is complete, which is why destroy checks for
    // completion before taking any back.
    if (o->construct_step >= total) {
        c.player.populationmax += RuleData::attrInt(*b, "population_limit_add");
        c.player.population += RuleData::attrInt(*b, "population_add");
        std::string type = RuleData::attr(*b, "type");
        if (type == "house" || type == "government") {
            // Houses and government buildings start on their first product by themselves, without
            // a produce command. The time set below is the start that harvest measures from.
            o->product_id = firstEntry(RuleData::attr(*b, "input_id"), 0);
            o->updatetime = c.now;
        }
    }
    store_.saveObject(*o);
    return GameResult{};
}

GameResult GameService::upgrade(Context& c) {
    auto o = store_.object(c.player.gameuid, c.integer("dataid"));
    if (!o || o->kind != "building") return GameResult::fail(kErrUnknownObject, "Unknown building");
    // The list holds one BuildingUpgrade id per step, and the present level is the index of the
    // next one. With two entries, levels 0 and 1 can be upgraded and level 2 is refused.
    auto upgrades = splitText(rules_.text("Building", o->itemid, "upgrade"), ',');
    if (upgrades.empty() || upgrades[0].empty() ||
        o->level >= static_cast<std::int64_t>(upgrades.size()))
        return GameResult::fail(kErrInvalidState, "Highest level reached");
    const RuleRow* up = rules_.row("BuildingUpgrade", upgrades[o->level]);
    if (!up) return GameResult::fail(kErrInvalidState, "No upgrade row for the next level");
    // The upgrade screen's gates: the player level, then the coins.
    if (c.player.level < RuleData::attrInt(*up, "unlock_level"))
        return GameResult::fail(kErrInvalidState, "Player level too low for the upgrade");
    std::int64_t cost = RuleData::attrInt(*up, "coin_cost");
    if (c.player.coin < cost) return GameResult::fail(kErrNotEnough, "Not enough coins");
    // The level rises at once; there is no waiting time to track.
    c.player.coin -= cost;
    o->level += 1;
    store_.saveObject(*o);
    GameResult r;
    r.data = Value::object({{"building", Value::object({{"dataid", num(o->dataid)},
                                                        {"itemid", o->itemid},
                                                        {"level", num(o->level)}})}});
    return r;
}

bool GameService::makes(std::int64_t gameuid, const RuleRow& building, const ObjectRecord& owned,
                        const std::string& productId, const RuleRow& product) {
    // A building makes the products its `input_id` lists, each once the
    // building has reached the product's `building_level` (level 0 reads 1).
    for (const auto& id : splitText(RuleData::attr(building, "input_id"), ','))
        if (id == productId &&
            std::max<std::int64_t>(1, owned.level) >= RuleData::attrInt(product, "building_level"))
            return true;
    // A military building also recruits the pets the player has unlocked,
    // whatever its level.
    if (RuleData::attr(building, "type") != "military" || RuleData::attr(product, "type") != "pet")
        return false;
    // Unlocked pets are listed by pet id, so the product's map_item_id is compared, not the
    // product id.
    const std::string pet = RuleData::attr(product, "map_item_id");
    // Empty entries are skipped, so an empty list can't match a product that has no map_item_id.
    for (const auto& id :
         splitText(store_.record(gameuid, "unlockpets", Value("")).toString(), ','))
        if (!id.empty() && id == pet) return true;
    return false;
}

// Runs all its checks before it takes anything, then either adds a recruit or puts the product
// into the building, where harvest finds it.
GameResult GameService::produce(Context& c) {
    auto o = store_.object(c.player.gameuid, c.integer("dataid"));
    if (!o || o->kind != "building") return GameResult::fail(kErrUnknownObject, "Unknown building");
    const RuleRow* b = rules_.row("Building", o->itemid);
    std::string productId = c.text("itemid");
    const RuleRow* product = rules_.row("Product", productId);
    if (!b || !product) return GameResult::fail(kErrUnknownObject, "Unknown product " + productId);
    if (o->construct_step < RuleData::attrInt(*b, "total_construct_step", 1))
        return GameResult::fail(kErrInvalidState, "Building under construction");
    // A recruit never occupies the building's product slot, so the busy test below skips it and a
    // building can recruit while a product is in progress.
    bool pet = RuleData::attr(*product, "type") == "pet";
    if (!makes(c.player.gameuid, *b, *o, productId, *product))
        return GameResult::fail(kErrInvalidState,
                                "The building does not make product " + productId);
    // Both "0" and the empty text mean that the building is idle.
    if (!pet && o->product_id != "0" && !o->product_id.empty())
        return GameResult::fail(kErrInvalidState, "Building is busy");
    // What the client's cost list takes: essence, coins, points and energy,
    // never wood.
    Price price = priceOf(*product);
    // priceOf has read the row's wood_cost, so it must be cleared before the price is tested and
    // charged.
    price.wood = 0;
    // A negative cash_cost counts as 0, so charge can't add points.
    price.points = std::max<std::int64_t>(0, RuleData::attrInt(*product, "cash_cost"));
    if (!affordable(c.player, price))
        return GameResult::fail(kErrNotEnough, "Not enough resources");
    std::int64_t energyCost = RuleData::attrInt(*product, "power_cost");
    // Energy is tested before the charge because the result of spendEnergy below is not looked at.
    // Without this test, the resources could be gone before the energy proved short.
    if (energy(c.player) < energyCost) return GameResult::fail(kErrNotEnough, "Not enough energy");
    charge(c.player, price);
    spendEnergy(c.player, energyCost);
    if (pet) {
        // A recruit joins the player at once; the client places it.
        ObjectRecord recruit;
        // The building itself is not changed or saved on this path. The recruit's tile is set
        // later by harvestPet or movePet.
        recruit.gameuid = c.player.gameuid;
        recruit.kind = "pet";
        recruit.itemid = RuleData::attr(*product, "map_item_id");
        recruit.updatetime = c.now;
        store_.insertObject(recruit);
    } else {
        // The product and its start time belong together: harvest and speedUp both take updatetime
        // plus the product's second_to_output as the finish time.
        o->product_id = productId;
        o->updatetime = c.now;
        store_.saveObject(*o);
    }
    return GameResult{};
}

// Pays out the finished product, then either starts the next one or leaves the building idle,
// depending on its type.
GameResult GameService::harvest(Context& c) {
    auto o = store_.object(c.player.gameuid, c.integer("dataid"));
    if (!o || o->kind != "building") return GameResult::fail(kErrUnknownObject, "Unknown building");
    const RuleRow* b = rules_.row("Building", o->itemid);
    const RuleRow* product = rules_.row("Product", o->product_id);
    // "0" is tested by itself, so an idle building is refused even if the rules hold a Product row
    // with that id.
    if (!b || !product || o->product_id == "0")
        return GameResult::fail(kErrInvalidState, "Nothing to harvest");
    // The finish second itself counts as ready: a product of 60 seconds started at 1000 is refused
    // at 1059 and given at 1060.
    if (c.now < o->updatetime + RuleData::attrInt(*product, "second_to_output"))
        return GameResult::fail(kErrNotReady, "Not ready yet");
    // A harvest takes no energy: the client neither tests nor takes any.
    for (const char* slot : {"1", "2"}) {
        // The slot number completes the attribute names, such as output_item1_id and
        // output_item1_qty. A product with a single output leaves the other id at "0" or empty,
        // and that slot is skipped.
        std::string id = RuleData::attr(*product, std::string("output_item") + slot + "_id", "0");
        if (id == "0" || id.empty()) continue;
        std::int64_t qty = RuleData::attrInt(*product, std::string("output_item") + slot + "_qty");
        // Technologies raise the first output only.
        if (std::string(slot) == "1") qty = techYield(c.player.gameuid, id, qty);
        credit(c, itemName(id), qty);
    }
    // Only the experience is raised here; raiseLevel works out the level from it and pays the
    // level rewards.
    c.player.exp += RuleData::attrInt(*product, "output_exp");
    std::string type = RuleData::attr(*b, "type");
    // Houses and government buildings go straight on to another product, so the clock must restart
    // here or that product would count the time already used.
    o->updatetime = c.now;
    // The building's level picks the next product: levels 0 and 1 take the first input_id entry,
    // level 2 the second, and levels past the end the last. Other types go back to "0", so produce
    // accepts an order again.
    o->product_id =
        (type == "house" || type == "government")
            ? firstEntry(RuleData::attr(*b, "input_id"), std::max<std::int64_t>(0, o->level - 1))
            : "0";
    store_.saveObject(*o);
    GameResult r;
    r.data = Value::object({{"perfect", false}});
    return r;
}

// Finishes the product by moving its start time back; the player still collects it with harvest.
GameResult GameService::speedUp(Context& c) {
    auto o = store_.object(c.player.gameuid, c.integer("dataid"));
    if (!o || o->kind != "building") return GameResult::fail(kErrUnknownObject, "Unknown building");
    const RuleRow* product = rules_.row("Product", o->product_id);
    if (!product) return GameResult::fail(kErrInvalidState, "Nothing to finish");
    // Seconds until the finish time. Zero or less means harvest already accepts it, so no points
    // are taken.
    std::int64_t left = o->updatetime + RuleData::attrInt(*product, "second_to_output") - c.now;
    if (left <= 0) return GameResult::fail(kErrInvalidState, "Nothing to finish");
    // The client's price: the bracket of the time left minus tech 10.
    const std::int64_t bracket = finishBracketPrice(rules_, left);
    if (bracket <= 0) return GameResult::fail(kErrInvalidState, "No price to finish it");
    std::int64_t price = bracket;
    // The discount is a fraction of the bracket, cut to whole points: a bracket of 15 with a tech
    // value of 0.1 gives 1.5, cut to 1, so the price is 14. A player without the tech pays the
    // full bracket.
    if (auto discount = ownedTechValue(c.player.gameuid, 10))
        price -= static_cast<std::int64_t>(std::trunc(static_cast<double>(bracket) * *discount));
    if (c.player.points < price) return GameResult::fail(kErrNotEnough, "Not enough points");
    c.player.points -= price;
    // The finish time is now exactly this moment, which passes the time test in harvest.
    o->updatetime = c.now - RuleData::attrInt(*product, "second_to_output");
    store_.saveObject(*o);
    return GameResult{};
}

// Fills one office for points. build refuses a government building's last step until each of its
// offices has an entry here.
GameResult GameService::joinByCash(Context& c) {
    auto o = store_.object(c.player.gameuid, c.integer("dataid"));
    if (!o || o->kind != "building") return GameResult::fail(kErrUnknownObject, "Unknown building");
    const RuleRow* b = rules_.row("Building", o->itemid);
    if (!b || officeCount(*b) == 0)
        return GameResult::fail(kErrInvalidState, "The building has no offices");
    // Index 0 is a real office, so a request without an index is refused instead of being taken
    // for one.
    if (!c.p["jobindex"].isNumber() && !c.p["jobindex"].isString())
        return GameResult::fail(kErrBadRequest, "jobindex is missing");
    const std::int64_t job = c.integer("jobindex");
    // The indexes run from 0 to the office count minus one, the same range that build checks.
    if (job < 0 || job >= officeCount(*b))
        return GameResult::fail(kErrInvalidState, "No office " + numText(job));
    std::string key = "office_" + numText(o->dataid);
    Value office = store_.record(c.player.gameuid, key, Value::array());
    // Tested before the points are taken, so an office is not paid for twice.
    if (officeFilled(office, job))
        return GameResult::fail(kErrInvalidState, "Office " + numText(job) + " is filled");
    // One price holds for each office of the building.
    std::int64_t price = ruleInt(RuleData::attr(*b, "slot_cash_cost"), 0);
    if (c.player.points < price) return GameResult::fail(kErrNotEnough, "Not enough points");
    c.player.points -= price;
    // The entry is added at the end whichever office it fills; officeFilled goes by jobindex, not
    // by position.
    office.push(Value::object({{"count", 0},
                               {"fgameuid", "npcgovernment"},
                               {"jobindex", num(c.integer("jobindex"))},
                               {"time", num(c.now)}}));
    store_.saveRecord(c.player.gameuid, key, office);
    return GameResult{};
}

GameResult GameService::move(Context& c) {
    auto o = store_.object(c.player.gameuid, c.integer("dataid"));
    // Pets are refused here because movePet places them, and it finds them by kind instead of by
    // dataid.
    if (!o || o->kind == "pet") return GameResult::fail(kErrUnknownObject, "Unknown object");
    std::int64_t x = c.integer("iso_x"), y = c.integer("iso_y");
    if (!onHome(x, y)) return GameResult::fail(kErrInvalidState, "Position outside the home");
    // The object's own dataid goes along, since the object being moved is already among the
    // player's stored ones.
    if (auto refused = footprintRefusal(c.player.gameuid, o->kind, o->itemid, x, y, o->dataid))
        return *refused;
    o->iso_x = x;
    o->iso_y = y;
    store_.saveObject(*o);
    return GameResult{};
}

GameResult GameService::movePet(Context& c) {
    // Pets are named by kind: a pet of the kind not on the map yet (one just
    // recruited or bought) is the one placed, else the first of the kind.
    const std::string kind = c.text("itemid");
    std::optional<ObjectRecord> o;
    // A negative iso_x marks a pet that is not on the map yet. The search stops at the first match
    // in store order.
    for (const auto& pet : store_.objects(c.player.gameuid, "pet"))
        if (pet.itemid == kind && pet.iso_x < 0) {
            o = pet;
            break;
        }
    // With no pet of the kind waiting, the command moves one that is already placed.
    if (!o) o = store_.firstPetOfKind(c.player.gameuid, kind);
    if (!o) return GameResult::fail(kErrUnknownObject, "Unknown pet");
    if (auto refused = footprintRefusal(c.player.gameuid, "pet", o->itemid, c.integer("iso_x"),
                                        c.integer("iso_y"), o->dataid))
        return *refused;
    o->iso_x = c.integer("iso_x");
    o->iso_y = c.integer("iso_y");
    store_.saveObject(*o);
    return GameResult{};
}

GameResult GameService::harvestPet(Context& c) {
    auto b = store_.object(c.player.gameuid, c.integer("dataid"));
    if (!b || b->kind != "building") return GameResult::fail(kErrUnknownObject, "Unknown building");
    // The newest recruit that is not on the map yet takes the tile.
    std::optional<ObjectRecord> recruit;
    // There is no break, so the last waiting pet in store order is kept; movePet stops at the
    // first one.
    for (const auto& o : store_.objects(c.player.gameuid, "pet"))
        if (o.iso_x < 0) recruit = o;
    if (!recruit) return GameResult::fail(kErrInvalidState, "No recruit waiting");
    recruit->iso_x = c.integer("iso_x");
    recruit->iso_y = c.integer("iso_y");
    store_.saveObject(*recruit);
    GameResult r;
    // The request names the building, not the pet, so the reply tells the client which pet took
    // the tile.
    r.data = Value::object({{"dataid", num(recruit->dataid)}});
    return r;
}

// Settles what the removal pays or costs according to the object's kind, then deletes it. Pets are
// removed through destroyPet.
GameResult GameService::destroy(Context& c) {
    auto o = store_.object(c.player.gameuid, ruleInt(c.text("dataid"), 0));
    if (!o || o->kind == "pet") return GameResult::fail(kErrUnknownObject, "Unknown object");
    if (o->kind == "building") {
        const RuleRow* b = rules_.row("Building", o->itemid);
        // A building whose row is no longer in the rules is still removed, without a refund or a
        // change in population.
        if (b) {
            c.player.coin += destroyRefund(rules_, "Building", o->itemid);
            std::string type = RuleData::attr(*b, "type");
            // build adds population only on the last step, so a building removed before that has
            // none to give back.
            bool complete = o->construct_step >= RuleData::attrInt(*b, "total_construct_step", 1);
            if (complete && type == "government")
                c.player.populationmax -= RuleData::attrInt(*b, "population_limit_add");
            if (complete && type == "house")
                c.player.population -= RuleData::attrInt(*b, "population_add");
        }
    } else if (o->kind == "garbage") {
        const RuleRow* g = rules_.row("Garbage", o->itemid);
        if (g) {
            // Clearing garbage costs energy, and a refusal here returns before the delete, so the
            // garbage stays on the map.
            if (!spendEnergy(c.player, RuleData::attrInt(*g, "clean_energy_cost")))
                return GameResult::fail(kErrNotEnough, "Not enough energy");
            creditRewardList(c, RuleData::attr(*g, "clean_output"));
        }
    } else {
        // Props, roads and walls end up here; buyBuilding checks all of them against the Prop
        // rows, so the refund is looked up there.
        c.player.coin += destroyRefund(rules_, "Prop", o->itemid);
    }
    // Comes last, so a refusal above leaves the object in place.
    store_.deleteObject(c.player.gameuid, o->dataid);
    return GameResult{};
}

GameResult GameService::destroyPet(Context& c) {
    std::string kind = c.text("itemid");
    // The kind may arrive in dataid instead, when itemid is empty or the literal text "undefined".
    if (kind.empty() || kind == "undefined") kind = c.text("dataid");
    // Each call removes one pet, even if the player has several of the kind.
    auto o = store_.firstPetOfKind(c.player.gameuid, kind);
    if (!o) return GameResult::fail(kErrUnknownObject, "Unknown pet");
    c.player.coin += destroyRefund(rules_, "Pet", o->itemid);
    store_.deleteObject(c.player.gameuid, o->dataid);
    return GameResult{};
}

GameResult GameService::extendMap(Context& c) {
    std::int64_t x = c.integer("iso_x"), y = c.integer("iso_y");
    // A block is named by its corner, whose coordinates are multiples of the block size: with a
    // size of 10, (20, 30) names a block and (25, 30) does not.
    if (!onHome(x, y) || x % settings_.blockSize != 0 || y % settings_.blockSize != 0)
        return GameResult::fail(kErrInvalidState, "Not a land block");
    auto blocks = store_.blocks(c.player.gameuid);
    for (const auto& [bx, by] : blocks)
        if (bx == x && by == y) return GameResult::fail(kErrInvalidState, "Block already open");
    // Land grows outwards: a new block shares a side with an opened one.
    const std::int64_t n = settings_.blockSize;
    // Touching at a corner is not enough. With a size of 10 and (20, 20) open, (30, 20) is
    // accepted and (30, 30) is refused.
    bool touches = false;
    for (const auto& [bx, by] : blocks)
        if ((bx == x && (by == y - n || by == y + n)) || (by == y && (bx == x - n || bx == x + n)))
            touches = true;
    if (!touches) return GameResult::fail(kErrInvalidState, "Block touches no opened block");
    // The n-th bought block costs the n-th ExtendMap row (the last one after).
    std::int64_t bought = store_.record(c.player.gameuid, "blocks_bought", Value(0)).toInt32();
    auto prices = rules_.rows("ExtendMap");
    std::int64_t cost = 0;
    // With three rows, the first purchase reads index 0, the third index 2, and the eighth still
    // index 2. Without rows the land costs nothing.
    if (!prices.empty())
        cost = RuleData::attrInt(*prices[std::min<std::size_t>(bought, prices.size() - 1)],
                                 "coin_cost");
    if (c.player.coin < cost) return GameResult::fail(kErrNotEnough, "Not enough coins");
    c.player.coin -= cost;
    store_.addBlock(c.player.gameuid, x, y);
    // Raised only after the payment, so a refused request doesn't move the player on to the next
    // price.
    store_.saveRecord(c.player.gameuid, "blocks_bought", num(bought + 1));
    // The new land comes with garbage, which the reply passes to the client; the player clears it
    // through destroy.
    Value extendInfo = placeBlockGarbage(c.player.gameuid, x, y, c.now);
    GameResult r;
    r.data = Value::object({{"extend_info", extendInfo}});
    return r;
}

}  // namespace dvk::gateway
