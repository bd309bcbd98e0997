// Points purchases, energy items, unlocks, exchanges, sales, techs, time
// queues, training and gear.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

#include "CampaignProgress.h"
#include "GameContext.h"

namespace dvk::gateway {

// Coins a sold piece pays: 5 for a weapon, 2 for other gear.
std::int64_t gearSalePrice(const std::string& equipmentType);

// Sells a pet for points or coins. The request names a ShopItem row, not a pet kind; the kind
// comes from that row. The checks are complete before the player is charged, and the bought pet
// becomes a new stored object of its own, even if the player already has one of that kind.
GameResult GameService::buyPetByCash(Context& c) {
    std::string rowId = c.text("itemid");
    const RuleRow* shop = rules_.row("ShopItem", rowId);
    if (!shop || RuleData::attr(*shop, "type") != "Pet")
        return GameResult::fail(kErrUnknownObject, "Unknown pet offer " + rowId);
    // An exchange offer is bought with exchange coins (ExchangeVcoin) only.
    if (RuleData::attrInt(*shop, "v_cost") > 0)
        return GameResult::fail(kErrInvalidState, "Pet offer " + rowId + " is for exchange coins");
    std::string itemId = RuleData::attr(*shop, "item_id");
    // The pet must exist in the game data before payment, so a shop row with a wrong `item_id`
    // costs the player nothing.
    if (!rules_.row("Pet", itemId)) return GameResult::fail(kErrUnknownObject, "Unknown pet");
    // What the shop's cell charges: the points price, or the coins of an
    // offer without one.
    std::int64_t cash = std::max<std::int64_t>(0, RuleData::attrInt(*shop, "cash_cost"));
    std::int64_t coins =
        cash > 0 ? 0 : std::max<std::int64_t>(0, RuleData::attrInt(*shop, "coin_cost"));
    if (c.player.points < cash) return GameResult::fail(kErrNotEnough, "Not enough points");
    if (c.player.coin < coins) return GameResult::fail(kErrNotEnough, "Not enough coins");
    c.player.points -= cash;
    c.player.coin -= coins;
    ObjectRecord o;
    o.gameuid = c.player.gameuid;
    o.kind = "pet";
    o.itemid = itemId;
    o.updatetime = c.now;
    // The id given by the store is needed for the reply, which carries the new pet twice: as
    // top-level fields and as a one-entry `Pet` list.
    std::int64_t id = store_.insertObject(o);
    GameResult r;
    r.data = Value::object(
        {{"dataid", num(id)},
         {"itemid", o.itemid},
         {"Pet", Value::array({Value::object({{"dataid", num(id)}, {"itemid", o.itemid}})})}});
    return r;
}

namespace {

// The points price of `amount` units of an item, from the game data alone:
// its `ratio_cash` per unit, rounded up; an item without one is sold only
// by a shop row of its own, at the row's points price per lot (one bag
// item, or the item's `number` of a player field). None: not for sale.
std::optional<std::int64_t> pointsPriceOf(const RuleData& rules, const RuleRow& item,
                                          std::int64_t amount) {
    // A usable ratio settles the price without looking at the shop. Rounding up charges any part
    // of a point in full: 3 units at 0.5 come to 1.5 and cost 2.
    double ratio = RuleData::attrReal(item, "ratio_cash");
    if (std::isfinite(ratio) && ratio > 0)
        return static_cast<std::int64_t>(std::ceil(ratio * static_cast<double>(amount)));
    const std::string id = RuleData::attr(item, "id");
    const bool package = RuleData::attr(item, "data_type") == "Package";
    for (const RuleRow* shop : rules.rows("ShopItem")) {
        if (RuleData::attr(*shop, "type") != "Item" || RuleData::attr(*shop, "item_id") != id)
            continue;
        std::int64_t cash = RuleData::attrInt(*shop, "cash_cost");
        // A shop row without a points price is passed over, so the first matching row that has one
        // decides, in the order rows() gives.
        if (cash <= 0) continue;
        double number = RuleData::attrReal(item, "number", 1);
        // A package is counted in bag items, so its lot is 1. Other items use their `number`, with
        // 1 in place of a value that is below 1, too large or not a number; this also keeps the
        // division below from dividing by zero.
        std::int64_t lot = package || !(number >= 1 && number < 2147483648.0)
                               ? 1
                               : static_cast<std::int64_t>(number);
        // Part lots are charged as whole ones. With lots of 100 at 5 points, 250 units need (250 +
        // 99) / 100 = 3 lots and cost 15.
        return cash * ((amount + lot - 1) / lot);
    }
    return std::nullopt;
}

}  // namespace

// Buys a list of items in two passes: the first checks and prices every entry, the second charges
// the total and hands the items out. A bad entry anywhere in the list therefore refuses the whole
// purchase with nothing charged or credited.
GameResult GameService::buySourceByCash(Context& c) {
    const Value& source = c.p["source"];
    if (!source.isArray() || source.size() == 0)
        return GameResult::fail(kErrBadRequest, "Nothing to buy");
    // A priced entry waiting for the second pass. It points at the rule row instead of owning a
    // copy, so it depends on the row staying in place until the request is done.
    struct Line {
        const RuleRow* item;
        std::int64_t amount;
    };
    std::vector<Line> lines;
    std::int64_t price = 0, energyPurchases = 0;
    for (std::size_t i = 0; i < source.size(); ++i) {
        const Value& e = source[i];
        // The item named by the entry's id decides both the price and what
        // is credited; the entry's type must be that item's own.
        std::string id = e["id"].toString();
        const RuleRow* item = rules_.row("Item", id);
        if (!item) return GameResult::fail(kErrUnknownObject, "Unknown resource " + id);
        // The type the client sends is compared and then dropped. Pricing and crediting both read
        // the row, so a cheap id cannot be paired with a more valuable type.
        if (e["type"].toString() != RuleData::attr(*item, "type"))
            return GameResult::fail(kErrBadRequest,
                                    "Item " + id + " is not of type " + e["type"].toString());
        // The negated test also refuses NaN. A fraction is cut off afterwards, so 2.7 buys 2,
        // while 0.5 is refused for being below 1.
        double n = e["num"].toNumber();
        // Also refuses infinities and amounts past the wire's integer range.
        if (!(n >= 1 && n <= 2147483647.0)) return GameResult::fail(kErrBadRequest, "Bad amount");
        auto amount = static_cast<std::int64_t>(n);
        std::optional<std::int64_t> cost;
        if (RuleData::attr(*item, "type") == "energy" &&
            RuleData::attr(*item, "data_type") != "Package") {
            // Energy: the amount times the purchases so far (queue 2) times
            // the item's points a unit, rounded up; one more purchase.
            const double ratio = RuleData::attrReal(*item, "ratio_cash");
            const auto times = store_.timeQueue(c.player.gameuid, 2).times;
            if (std::isfinite(ratio) && ratio >= 0)
                cost = static_cast<std::int64_t>(
                    std::ceil(static_cast<double>(amount) * static_cast<double>(times) * ratio));
            ++energyPurchases;
        } else {
            cost = pointsPriceOf(rules_, *item, amount);
            // Outside the energy branch a price of zero or less means the item is not for sale, so
            // it is turned into "no price" and refused below.
            if (cost && *cost <= 0) cost.reset();
        }
        if (!cost)
            return GameResult::fail(kErrInvalidState, "Item " + id + " is not sold for points");
        price += *cost;
        // The running total is compared, not the single entry. With 30 points, entries of 20 and
        // 15 pass the first test and fail the second at 35.
        if (c.player.points < price) return GameResult::fail(kErrNotEnough, "Not enough points");
        lines.push_back({item, amount});
    }
    c.player.points -= price;
    for (const Line& line : lines) {
        bool package = RuleData::attr(*line.item, "data_type") == "Package";
        // A package goes into the bag under its own id; other items are credited under their type.
        // The same rule is used in exchangeVcoin.
        credit(c, RuleData::attr(*line.item, package ? "id" : "type"), line.amount);
    }
    if (energyPurchases > 0) {
        TimeQueueRecord q = store_.timeQueue(c.player.gameuid, 2);
        q.times += energyPurchases;
        store_.saveTimeQueue(c.player.gameuid, q);
    }
    GameResult r;
    r.data = account(c.player);
    return r;
}

// The meaning of `itemid` depends on the act. For "use" it is an item in the bag, and for any
// other act it is a ShopItem row that is paid for and turned into energy at once, without passing
// through the bag.
GameResult GameService::useEnergyProp(Context& c) {
    std::string act = c.text("act");
    std::string id = c.text("itemid");
    std::int64_t amount = 0;
    if (act == "use") {
        Value bag = store_.record(c.player.gameuid, "package", Value::object());
        bool owned = false;
        // An entry with a count of 0 does not count as owned, so a used-up item left in the list
        // cannot be used again.
        for (std::size_t i = 0; i < bag["item"].size(); ++i)
            if (bag["item"][i]["id"].toString() == id && bag["item"][i]["count"].toInt32() > 0)
                owned = true;
        if (!owned) return GameResult::fail(kErrUnknownObject, "Item not in the bag");
        amount = static_cast<std::int64_t>(rules_.real("Item", id, "number"));
        credit(c, id, -1);
    } else {
        const RuleRow* shop = rules_.row("ShopItem", id);
        if (!shop) return GameResult::fail(kErrUnknownObject, "Unknown shop item");
        std::string itemId = RuleData::attr(*shop, "item_id");
        amount = static_cast<std::int64_t>(rules_.real("Item", itemId, "number"));
        // The energy limit is tested before the price is taken, so a player who is too full to use
        // the offer keeps his points and coins. At 95 of 100 energy, an offer of 10 is refused and
        // one of 5 fits exactly.
        if (energy(c.player) + amount > maxEnergy(c.player))
            return GameResult::fail(kErrInvalidState, "Energy would exceed the maximum");
        // The offer's price as the shop's cell takes it: its points, or its
        // coins when it has no points price.
        std::int64_t cash = std::max<std::int64_t>(0, RuleData::attrInt(*shop, "cash_cost"));
        // Coins are charged only where the row has no points price, the same choice buyPetByCash
        // makes.
        std::int64_t coins =
            cash > 0 ? 0 : std::max<std::int64_t>(0, RuleData::attrInt(*shop, "coin_cost"));
        if (c.player.points < cash) return GameResult::fail(kErrNotEnough, "Not enough points");
        if (c.player.coin < coins) return GameResult::fail(kErrNotEnough, "Not enough coins");
        c.player.points -= cash;
        c.player.coin -= coins;
    }
    if (energy(c.player) + amount > maxEnergy(c.player))
        return GameResult::fail(kErrInvalidState, "Energy would exceed the maximum");
    addEnergy(c.player, amount);
    return GameResult{};
}

GameResult GameService::unlockItemByCash(Context& c) {
    std::string itemId = c.text("item_id");
    const RuleRow* shop = nullptr;
    // The request names the item, not the shop row, so the rows are searched. The loop runs to the
    // end, and if several rows offer the item the last one sets the unlock price.
    for (const RuleRow* r : rules_.rows("ShopItem"))
        if (RuleData::attr(*r, "item_id") == itemId) shop = r;
    if (!shop) return GameResult::fail(kErrUnknownObject, "Unknown shop item");
    std::int64_t price = RuleData::attrInt(*shop, "unlock_cash_cost");
    if (c.player.points < price) return GameResult::fail(kErrNotEnough, "Not enough points");
    c.player.points -= price;
    // The unlocked items are kept as a list of objects with one `itemid` each, and the new one is
    // added at the end.
    Value list = store_.record(c.player.gameuid, "unlock_item_list", Value::array());
    list.push(Value::object({{"itemid", itemId}}));
    store_.saveRecord(c.player.gameuid, "unlock_item_list", list);
    return GameResult{};
}

// Spends the exchange coins earned by winning fights. It accepts exactly the offers with a
// `v_cost` above 0, the ones buyPetByCash turns away, so a pet offer is sold through one of the
// two commands and not both.
GameResult GameService::exchangeVcoin(Context& c) {
    const RuleRow* shop = rules_.row("ShopItem", c.text("ShopItemId"));
    if (!shop) return GameResult::fail(kErrUnknownObject, "Unknown shop item");
    std::int64_t cost = RuleData::attrInt(*shop, "v_cost");
    if (cost <= 0) return GameResult::fail(kErrInvalidState, "Not exchangeable");
    if (c.player.socialxpbad < cost)
        return GameResult::fail(kErrNotEnough, "Not enough exchange coins");
    c.player.socialxpbad -= cost;
    std::string itemId = RuleData::attr(*shop, "item_id");
    GameResult r;
    // Pets are stored as objects of their own and the client needs their new id, so this branch
    // fills the reply. Items only change counts or player fields, and their reply stays empty.
    if (RuleData::attr(*shop, "type") == "Pet") {
        ObjectRecord o;
        o.gameuid = c.player.gameuid;
        o.kind = "pet";
        o.itemid = itemId;
        o.updatetime = c.now;
        std::int64_t id = store_.insertObject(o);
        r.data = Value::object(
            {{"Pet", Value::array({Value::object({{"dataid", num(id)}, {"itemid", itemId}})})}});
    } else {
        const RuleRow* item = rules_.row("Item", itemId);
        if (!item) return GameResult::fail(kErrUnknownObject, "Unknown item");
        // One exchange gives the item's `number` of units, or 1 where the row has none.
        auto amount = static_cast<std::int64_t>(RuleData::attrReal(*item, "number", 1));
        bool package = RuleData::attr(*item, "data_type") == "Package";
        credit(c, package ? itemId : RuleData::attr(*item, "type"), amount);
    }
    return r;
}

// Sells either one piece of gear, named by its `dataid`, or a number of units of a bag item. Any
// type other than "equipment" is treated as a bag item, and `count` has no effect on gear.
GameResult GameService::sell(Context& c) {
    std::string type = c.text("type");
    std::string id = c.text("id");
    // A missing, zero or negative count becomes 1. Without this a negative count would pass the
    // stock check and turn the sale into a gift of items.
    std::int64_t count = std::max<std::int64_t>(1, c.integer("count"));
    if (type == "equipment") {
        Value gear = store_.record(c.player.gameuid, "equipment", Value::array());
        Value kept = Value::array();
        bool found = false;
        std::string soldItem;
        for (std::size_t i = 0; i < gear.size(); ++i) {
            // Only the first match is left out; the pieces that remain keep their order. The item
            // id is noted before the piece is dropped, because the sale price depends on its type.
            if (!found && gear[i]["dataid"].toString() == id) {
                found = true;
                soldItem = gear[i]["itemid"].toString();
                continue;
            }
            kept.push(gear[i]);
        }
        if (!found) return GameResult::fail(kErrUnknownObject, "Unknown equipment");
        store_.saveRecord(c.player.gameuid, "equipment", kept);
        c.player.coin += gearSalePrice(rules_.text("Equipment", soldItem, "type"));
        return GameResult{};
    }
    Value bag = store_.record(c.player.gameuid, "package", Value::object());
    std::int64_t have = 0;
    // An item that is not in the bag leaves `have` at 0. As the count is at least 1, the check
    // below then refuses the sale.
    for (std::size_t i = 0; i < bag["item"].size(); ++i)
        if (bag["item"][i]["id"].toString() == id) have = bag["item"][i]["count"].toInt32();
    if (have < count) return GameResult::fail(kErrNotEnough, "Not enough items");
    credit(c, id, -count);
    // One coin a unit, as the client's bag pays.
    c.player.coin += count;
    return GameResult{};
}

// Raises one tech by a level. The checks run from the tech's own limits through player level, main
// city and campaign to the coins, and the player is charged after the last of them has passed.
GameResult GameService::tech(Context& c) {
    std::string id = c.text("techid");
    const RuleRow* row = rules_.row("Tech", id);
    if (!row) return GameResult::fail(kErrUnknownObject, "Unknown tech");
    Value techs = store_.record(c.player.gameuid, "tech", Value::object());
    // This is the level being bought, not the one owned. A tech without an entry counts as level
    // 0, so its first purchase gives level 1.
    std::int64_t level = techs[id].toInt32() + 1;
    // The last level is the last entry of `values`; each level has its
    // entry of `coin_cost` and of `main_city_levels`.
    const auto index = static_cast<std::size_t>(std::max<std::int64_t>(0, level - 1));
    auto costs = numberList(RuleData::attr(*row, "coin_cost"));
    if (level > static_cast<std::int64_t>(splitText(RuleData::attr(*row, "values"), ',').size()) ||
        index >= costs.size())
        return GameResult::fail(kErrInvalidState, "Tech " + id + " is at its last level");
    // The higher of the stored level and the level the experience gives is used, so a stored level
    // that lags behind the experience does not block the player.
    if (std::max(c.player.level, levelOf(c.player.exp)) < RuleData::attrInt(*row, "unlock_level"))
        return GameResult::fail(kErrInvalidState, "Tech " + id + " needs a higher level");
    auto cityLevels = numberList(RuleData::attr(*row, "main_city_levels"));
    // The main city is the building with this item id, and a player without one counts as having
    // level 1. If the tech's list has no entry for the level being bought, the city is not tested.
    std::int64_t cityLevel = 1;
    for (const auto& o : store_.objects(c.player.gameuid, "building"))
        if (o.itemid == "200001") cityLevel = std::max<std::int64_t>(1, o.level);
    if (index < cityLevels.size() && cityLevel < cityLevels[index])
        return GameResult::fail(kErrInvalidState, "Tech " + id + " needs a higher main city");
    // The level's campaign battle must be won (0: none).
    auto battles = numberList(RuleData::attr(*row, "unlock_battleids"));
    // The two halves of the test cover a list that is too short and an entry of 0; in both cases
    // no battle is asked for. The index is tested first because it guards the read after it.
    if (index < battles.size() && battles[index] > 0) {
        const CampaignProgress campaign(rules_);
        const Value progress =
            campaign.normalised(store_.record(c.player.gameuid, "pve", campaign.start()));
        if (!campaign.isPassed(progress, battles[index]))
            return GameResult::fail(kErrInvalidState,
                                    "Tech " + id + " needs battle " + numText(battles[index]));
    }
    // A negative cost counts as 0, so buying a level cannot pay the player.
    std::int64_t cost = std::max<std::int64_t>(0, costs[index]);
    if (c.player.coin < cost) return GameResult::fail(kErrNotEnough, "Not enough coins");
    c.player.coin -= cost;
    techs.set(id, num(level));
    store_.saveRecord(c.player.gameuid, "tech", techs);
    return GameResult{};
}

// Gives the value of the tech level a player owns, or none if he lacks the tech, the level lies
// past the list or the entry is not a number. techCoinCost and techYield both treat none as "no
// bonus".
std::optional<double> GameService::ownedTechValue(std::int64_t gameuid, int techId) {
    const std::string id = std::to_string(techId);
    std::int64_t level = store_.record(gameuid, "tech", Value::object())[id].toInt32();
    if (level <= 0) return std::nullopt;
    std::vector<std::string> values;
    std::string all = rules_.text("Tech", id, "values"), part;
    // The added comma closes the last part, so no extra step is needed after the loop. Empty parts
    // are kept, which keeps later entries at the index of their level. An empty list gives one
    // empty part, and the number check below refuses it.
    for (char ch : all + ",") {
        if (ch != ',') {
            part += ch;
            continue;
        }
        values.push_back(part);
        part.clear();
    }
    if (level > static_cast<std::int64_t>(values.size())) return std::nullopt;
    char* end = nullptr;
    double v = std::strtod(values[static_cast<std::size_t>(level - 1)].c_str(), &end);
    // strtod leaves `end` at the start when it reads no number, which is how a damaged entry is
    // told from a real 0. Infinity and NaN are refused too, because the callers cast their results
    // to integers.
    if (end == values[static_cast<std::size_t>(level - 1)].c_str() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// The coin price of a shop row after the discount of tech 1, which applies to buildings only.
std::int64_t GameService::techCoinCost(std::int64_t gameuid, const RuleRow& shopItem) {
    std::int64_t stored = RuleData::attrInt(shopItem, "coin_cost");
    if (RuleData::attr(shopItem, "type") != "Building") return stored;
    auto value = ownedTechValue(gameuid, 1);
    if (!value) return stored;
    // The discount is cut down to whole coins, so the player pays the odd part. At a price of 150
    // and a value of 0.25 the discount is 37.5, cut to 37, and the price becomes 113.
    return stored - static_cast<std::int64_t>(std::trunc(static_cast<double>(stored) * *value));
}

std::int64_t GameService::techYield(std::int64_t gameuid, const std::string& itemId,
                                    std::int64_t quantity) {
    // Two items have a tech that raises their yield: 3 for "100001" and 4 for "100003". Tech 0
    // stands for none and skips the lookup, so other items keep their quantity.
    int tech = itemId == "100001" ? 3 : itemId == "100003" ? 4 : 0;
    auto value = tech ? ownedTechValue(gameuid, tech) : std::nullopt;
    if (!value) return quantity;
    // The bonus is rounded up, so a small yield still gains something: 10 units at 0.25 give 2.5,
    // rounded to 3, and 13 in all.
    return quantity + static_cast<std::int64_t>(std::ceil(static_cast<double>(quantity) * *value));
}

std::optional<std::int64_t> GameService::clearingPrice(std::int64_t queue,
                                                       std::int64_t secondsLeft) const {
    // The first bracket of the queue (ascending id) lasting at least the time
    // left prices it; when none does, or it costs nothing, the last shorter
    // bracket visited does.
    std::optional<std::int64_t> below, price;
    // Take brackets of 60 s for 1 point, 300 s for 3 and 900 s for 8. With 200 s left the 300 s
    // bracket matches and the price is 3; with 1000 s left none is long enough, so the last one
    // seen gives 8.
    for (const RuleRow* r : rules_.rows("TimeQueueSpeedUp")) {
        if (RuleData::attrInt(*r, "type") != queue) continue;
        std::int64_t cost = RuleData::attrInt(*r, "cash_cost");
        if (RuleData::attrInt(*r, "time_duration") >= secondsLeft) {
            price = cost;
            break;
        }
        below = cost;
    }
    // A queue with no bracket at all leaves both values unset, and the empty result tells
    // cleanTimeQueue that the queue cannot be cleared for points.
    if (!price || *price <= 0) price = below;
    if (price && *price < 0) price = 0;
    return price;
}

// Reads or clears time queues, depending on the act. "getall" and "getqueue" only report.
// "cleanactivatetime" ends a running cool-down, and "cleantimes" resets the use count; both are
// paid for in points.
GameResult GameService::cleanTimeQueue(Context& c) {
    std::string act = c.text("act");
    std::int64_t id = c.integer("activityid");
    GameResult r;
    if (act == "getall") {
        Value list = Value::array();
        for (const auto& q : store_.timeQueues(c.player.gameuid)) list.push(timeQueueObject(q));
        r.data = Value::object({{"usertimequeue", list}});
    } else if (act == "getqueue") {
        r.data = Value::object(
            {{"usertimequeueone", timeQueueObject(store_.timeQueue(c.player.gameuid, id))}});
    } else if (act == "cleanactivatetime") {
        // The price is the gateway's bracket of the time left; a `cash_cost`
        // below it (the client's offer ran out of date) is refused, and a
        // queue without brackets is not for sale.
        const Value& offered = c.p["cash_cost"];
        const double offer = offered.toNumber();
        // The offer must be a finite number because it is cast to an integer for the refusal
        // message and compared with the price.
        if (!offered.isNumber() || !std::isfinite(offer))
            return GameResult::fail(kErrBadRequest, "cash_cost is not a number");
        TimeQueueRecord q = store_.timeQueue(c.player.gameuid, id);
        // A queue ends at its start plus its length. With a start of 900, a length of 180 and a
        // time of 1000, 80 seconds are left. A queue that has already ended gives 0, needs no
        // bracket and is cleared for free.
        std::int64_t left = std::max<std::int64_t>(0, q.updatetime + q.activatetime - c.now);
        std::int64_t price = 0;
        if (left > 0) {
            auto bracket = clearingPrice(id, left);
            if (!bracket)
                return GameResult::fail(kErrInvalidState,
                                        "Time queue " + numText(id) + " cannot be cleared");
            price = *bracket;
        }
        // The offer is an upper limit, not the price: an offer of 5 for a price of 3 charges 3. It
        // protects the player from paying more than the amount his client showed him.
        if (static_cast<double>(price) > offer)
            return GameResult::fail(kErrNotEnough,
                                    "Clearing costs " + numText(price) + " points, more than the " +
                                        numText(static_cast<std::int64_t>(offer)) + " offered");
        if (c.player.points < price) return GameResult::fail(kErrNotEnough, "Not enough points");
        c.player.points -= price;
        // The use count `times` is left alone here; clearing the waiting time and resetting the
        // count are separate purchases.
        q.activatetime = 0;
        q.updatetime = c.now;
        store_.saveTimeQueue(c.player.gameuid, q);
        r.data = Value::object({{"usertimequeue", timeQueueObject(q)},
                                {"Account", Value::object({{"points", num(c.player.points)}})}});
    } else if (act == "cleantimes") {
        // Resetting the use count costs one point per use.
        TimeQueueRecord q = store_.timeQueue(c.player.gameuid, id);
        // The price follows the count as stored: 4 uses cost 4 points and an unused queue costs
        // nothing. The reply to this act is empty.
        std::int64_t price = std::max<std::int64_t>(0, q.times);
        if (c.player.points < price) return GameResult::fail(kErrNotEnough, "Not enough points");
        c.player.points -= price;
        q.times = 0;
        store_.saveTimeQueue(c.player.gameuid, q);
    } else if (act != "compelte") {
        return GameResult::fail(kErrBadRequest, "Unknown act " + act);
    }
    return r;
}

// Handles pet training and rushes. "moreslot" is answered first because it concerns the player and
// names no pet. The other acts work on the first pet of the kind given in `petid`, and their reply
// describes it in `pet`.
GameResult GameService::trainPet(Context& c) {
    std::string act = c.text("act");
    GameResult r;
    if (act == "moreslot") {
        // Slot n is the TrainingSlot row n, at its points price.
        const RuleRow* slot = rules_.row("TrainingSlot", numText(c.player.reserve1 + 1));
        if (!slot) return GameResult::fail(kErrInvalidState, "Every training slot is open");
        std::int64_t price = std::max<std::int64_t>(0, RuleData::attrInt(*slot, "cash_cost"));
        if (c.player.points < price) return GameResult::fail(kErrNotEnough, "Not enough points");
        c.player.points -= price;
        c.player.reserve1 += 1;
        return r;
    }
    auto pet = store_.firstPetOfKind(c.player.gameuid, c.text("petid"));
    if (!pet) return GameResult::fail(kErrUnknownObject, "Unknown pet");
    // The trainings under way, by the pet's server id: {training_id, training_time}.
    Value trainings = store_.record(c.player.gameuid, "training", Value::object());
    // Trainings are filed under the pet's own id instead of its kind, so a record stays tied to
    // one pet even if the player owns several of that kind.
    const std::string key = numText(pet->dataid);
    const Value running = trainings[key];
    Value petObject = Value::object({{"itemid", pet->itemid}});
    if (act == "training") {
        if (running.isObject()) return GameResult::fail(kErrInvalidState, "Pet already training");
        std::int64_t trainingId = c.integer("training_id");
        const RuleRow* row = rules_.row("TrainingTime", numText(trainingId));
        if (!row) return GameResult::fail(kErrUnknownObject, "Unknown training");
        // Slots in use are counted by looking each recorded pet up in the store. An entry whose
        // pet no longer exists is not counted and so does not block a slot.
        std::int64_t busy = 0;
        if (trainings.isObject())
            for (const auto& [id, t] : trainings.asObject()) {
                auto trained = store_.object(c.player.gameuid, ruleInt(id, 0));
                if (trained && trained->kind == "pet") ++busy;
            }
        if (busy >= c.player.reserve1)
            return GameResult::fail(kErrInvalidState, "No free training slot");
        // The pet's shown level: one below the first PetLevel row its
        // experience has not reached; it must stay below the player's.
        std::int64_t petLevel = 0;
        bool below = false;
        // The loop relies on the rows coming in rising order. With needs of 0, 100 and 250 for
        // levels 1 to 3, a pet with 120 experience stops at row 3 and is level 2. If no row lies
        // above its experience, it keeps the id of the last row.
        for (const RuleRow* level : rules_.rows("PetLevel")) {
            petLevel = RuleData::attrInt(*level, "id");
            if (RuleData::attrInt(*level, "battleNum") > pet->exp) {
                below = true;
                break;
            }
        }
        if (below) petLevel -= 1;
        if (petLevel >= std::max(c.player.level, levelOf(c.player.exp)))
            return GameResult::fail(kErrInvalidState, "Pet at the player's level");
        const std::int64_t coin = std::max<std::int64_t>(0, RuleData::attrInt(*row, "coin_cost"));
        const std::int64_t essence =
            std::max<std::int64_t>(0, RuleData::attrInt(*row, "essence_cost"));
        const std::int64_t points = std::max<std::int64_t>(0, RuleData::attrInt(*row, "cash_cost"));
        // All three costs are compared before any of them is taken, so a shortage of one leaves
        // the other two untouched.
        if (c.player.coin < coin || c.player.essence < essence || c.player.points < points)
            return GameResult::fail(kErrNotEnough, "Not enough resources");
        c.player.coin -= coin;
        c.player.essence -= essence;
        c.player.points -= points;
        if (!trainings.isObject()) trainings = Value::object();
        // The start of the training is stored, not its end. "finish" adds the rule row's
        // `time_limit` to it, so the duration comes from the rules in force when the training is
        // finished.
        trainings.set(
            key, Value::object({{"training_id", num(trainingId)}, {"training_time", num(c.now)}}));
        store_.saveRecord(c.player.gameuid, "training", trainings);
        petObject.set("pet_status", 1);
        petObject.set("training_time", num(c.now));
        petObject.set("reserve1", num(trainingId));
    } else if (act == "break" || act == "finish") {
        if (!running.isObject()) return GameResult::fail(kErrInvalidState, "Pet not training");
        if (act == "finish") {
            // Only a training that has run its time pays its experience.
            std::int64_t ready =
                static_cast<std::int64_t>(running["training_time"].toNumber()) +
                rules_.integer("TrainingTime", running["training_id"].toString(), "time_limit");
            // A start of 1000 and a limit of 600 make the training ready at 1600, and that exact
            // second already counts.
            if (c.now < ready) return GameResult::fail(kErrNotReady, "Training not done yet");
            pet->exp += 10;
            store_.saveObject(*pet);
        }
        // The entry is erased, not marked as done, because the presence of an entry is what
        // "training" reads as a pet under way.
        trainings.asObject().erase(key);
        store_.saveRecord(c.player.gameuid, "training", trainings);
        petObject.set("pet_status", 0);
        petObject.set("exp", num(pet->exp));
    } else if (act == "racing") {
        // A rush costs the racing level's `racing_cash` per rush already
        // taken (the uses of time queue 3); a pet at the player's level has none.
        std::optional<std::int64_t> reached;
        for (const RuleRow* row : rules_.rows("PetLevel"))
            if (RuleData::attrInt(*row, "battleNum") <= pet->exp)
                reached =
                    std::max<std::int64_t>(reached.value_or(0), RuleData::attrInt(*row, "id"));
        const std::int64_t racingLevel = reached.value_or(2);
        if (racingLevel >= std::max(c.player.level, levelOf(c.player.exp)))
            return GameResult::fail(kErrInvalidState, "Pet at the player's level");
        TimeQueueRecord q = store_.timeQueue(c.player.gameuid, 3);
        // With a `racing_cash` of 5 and 3 rushes taken, the next costs 15. The count rises after
        // the price is worked out, so each rush is priced by the ones before it.
        std::int64_t price =
            std::max<std::int64_t>(
                0, rules_.integer("PetLevel", numText(racingLevel), "racing_cash")) *
            q.times;
        if (c.player.points < price) return GameResult::fail(kErrNotEnough, "Not enough points");
        c.player.points -= price;
        q.times += 1;
        store_.saveTimeQueue(c.player.gameuid, q);
        r.data.set("usertimequeueone", timeQueueObject(q));
    } else {
        return GameResult::fail(kErrBadRequest, "Unknown act " + act);
    }
    r.data.set("pet", petObject);
    return r;
}

// Sends the gear acts to their own methods and answers "gettimequeue" itself with queue 1, the
// cool-down that strengthenEquipment fills.
GameResult GameService::updateEquipment(Context& c) {
    std::string act = c.text("act");
    GameResult r;
    if (act == "gettimequeue") {
        r.data = Value::object(
            {{"usertimequeueone", timeQueueObject(store_.timeQueue(c.player.gameuid, 1))}});
    } else if (act == "strengthen") {
        return strengthenEquipment(c);
    } else if (act == "switchover") {
        return switchEquipment(c);
    } else {
        return GameResult::fail(kErrBadRequest, "Unknown act " + act);
    }
    return r;
}

namespace {

// Whole ids of a comma list.
bool listHas(const std::string& list, const std::string& id) {
    std::size_t start = 0;
    // The comparison with `<=` lets the part after a trailing comma be examined as well. At the
    // last part `end` is the list's size, so `start` moves one past it and the loop ends. Whole
    // parts are compared, so "2" is not found in "1,12".
    while (start <= list.size()) {
        std::size_t end = list.find(',', start);
        if (end == std::string::npos) end = list.size();
        if (list.substr(start, end - start) == id) return true;
        start = end + 1;
    }
    return false;
}

}  // namespace

// Pieces taken off (oldArr: server ids) and put on (newArr: {dataId,
// petitemid}); the whole change is checked before anything is stored.
GameResult GameService::switchEquipment(Context& c) {
    const Value& taken = c.p["oldArr"];
    const Value& put = c.p["newArr"];
    // A missing list counts as empty, so a request may only take pieces off or only put them on.
    // Anything else that is not a list is refused.
    if ((!taken.isArray() && !taken.isNullish()) || (!put.isArray() && !put.isNullish()))
        return GameResult::fail(kErrBadRequest, "oldArr and newArr must be lists");
    Value gear = store_.record(c.player.gameuid, "equipment", Value::array());
    auto indexOf = [&](const std::string& dataid) -> std::optional<std::size_t> {
        for (std::size_t i = 0; i < gear.size(); ++i)
            if (gear[i]["dataid"].toString() == dataid) return i;
        return std::nullopt;
    };
    // Indexes into `gear` are collected, not ids. They stay right because the list is neither
    // reordered nor resized before the writes at the end.
    std::vector<std::size_t> off;
    for (std::size_t i = 0; taken.isArray() && i < taken.size(); ++i) {
        const Value& id = taken[i];
        if (!id.isNumber() && !id.isString())
            return GameResult::fail(kErrBadRequest, "oldArr holds a malformed id");
        auto at = indexOf(id.toString());
        if (!at) return GameResult::fail(kErrUnknownObject, "Unknown equipment " + id.toString());
        off.push_back(*at);
    }
    std::vector<std::pair<std::size_t, std::string>> on;
    for (std::size_t i = 0; put.isArray() && i < put.size(); ++i) {
        const Value& entry = put[i];
        if (!entry.isObject() || !entry.has("dataId") || !entry.has("petitemid"))
            return GameResult::fail(kErrBadRequest, "newArr holds a malformed entry");
        const std::string dataid = entry["dataId"].toString();
        const std::string petId = entry["petitemid"].toString();
        auto at = indexOf(dataid);
        if (!at) return GameResult::fail(kErrUnknownObject, "Unknown equipment " + dataid);
        if (!store_.firstPetOfKind(c.player.gameuid, petId))
            return GameResult::fail(kErrUnknownObject, "Unknown pet " + petId);
        const std::string item = gear[*at]["itemid"].toString();
        const std::string corps = rules_.text("Pet", petId, "corps_id");
        // A piece lists the corps it fits, and the pet's single corps must be among them.
        if (!listHas(rules_.text("Equipment", item, "corps_id"), corps))
            return GameResult::fail(kErrInvalidState,
                                    "Equipment " + item + " does not fit pet " + petId);
        on.emplace_back(*at, petId);
    }
    // Taking off comes before putting on, so a piece named in both lists ends up worn by the new
    // pet. In the reverse order it would end up worn by none.
    for (std::size_t at : off) gear.asArray()[at].set("petitemid", "0");
    for (const auto& [at, petId] : on) gear.asArray()[at].set("petitemid", petId);
    store_.saveRecord(c.player.gameuid, "equipment", gear);
    return GameResult{};
}

namespace {

// The row for an attempt from `level`: the smallest `count` not below
// level + 1; of several with that count, the lowest id.
const RuleRow* strengthenRow(const RuleData& rules, std::int64_t level) {
    // Counts need not be consecutive. At level 3 the attempt needs a count of at least 4; with
    // rows of count 3, 5 and 5, the first is too low and the lower id of the other two is taken.
    // Null means that no row reaches the next level.
    const RuleRow* best = nullptr;
    for (const RuleRow* r : rules.rows("Strengthen")) {
        const auto count = RuleData::attrInt(*r, "count");
        if (count < level + 1) continue;
        if (!best || count < RuleData::attrInt(*best, "count") ||
            (count == RuleData::attrInt(*best, "count") &&
             RuleData::attrInt(*r, "id") < RuleData::attrInt(*best, "id")))
            best = r;
    }
    return best;
}

// One item an attempt uses up, with the number of units taken from the bag.
struct NeededItem {
    std::string id;
    std::int64_t count = 0;
};

// "type:id:count,..." ("0" or empty: none); false when an entry is damaged.
bool parseNeededItems(const std::string& text, std::vector<NeededItem>& out) {
    if (text.empty() || text == "0") return true;
    for (const std::string& entry : splitText(text, ',')) {
        const auto parts = splitText(entry, ':');
        if (parts.size() != 3) return false;
        char* end = nullptr;
        const long long id = std::strtoll(parts[1].c_str(), &end, 10);
        // On an empty part strtoll stops at once at the closing zero, so the `*end` test alone
        // would accept it; the separate empty test is needed. Trailing characters, as in "12x",
        // leave `end` on the "x" and are refused.
        if (parts[1].empty() || *end || id <= 0) return false;
        const long long count = std::strtoll(parts[2].c_str(), &end, 10);
        if (parts[2].empty() || *end || count < 0) return false;
        // Entries read before a damaged one stay in `out`, so a caller must not use the list after
        // a false result.
        out.push_back({parts[1], count});
    }
    return true;
}

}  // namespace

std::int64_t gearSalePrice(const std::string& equipmentType) {
    // Any type that is not "weapon", an unknown one included, sells at the lower price.
    return equipmentType == "weapon" ? 5 : 2;
}

// One attempt on a piece: the gates (a level below the player's, a row for
// the next level, queue 1 below its `max_time` while it runs), the needed
// items, coins and, with `cost` 1, points are checked, then charged; the
// outcome is drawn without chance from the attempts counted in queue 1's
// `times`: attempt k succeeds when floor(k * chance / 100) rises over
// floor((k - 1) * chance / 100). Each attempt adds 60 s of cool-down.
GameResult GameService::strengthenEquipment(Context& c) {
    const Value& idValue = c.p["id"];
    if (!idValue.isString() && !idValue.isNumber())
        return GameResult::fail(kErrBadRequest, "id must name a piece");
    const std::string id = idValue.toString();
    const Value& costValue = c.p["cost"];
    // A missing `cost` means an attempt without points. The next check then refuses other types of
    // value and numbers other than 0 and 1.
    const std::int64_t usePoints = costValue.isNullish() ? 0 : costValue.toInt32();
    if ((!costValue.isNullish() && !costValue.isNumber()) || (usePoints != 0 && usePoints != 1))
        return GameResult::fail(kErrBadRequest, "cost must be 0 or 1");
    Value gear = store_.record(c.player.gameuid, "equipment", Value::array());
    std::optional<std::size_t> at;
    for (std::size_t i = 0; i < gear.size(); ++i)
        if (gear[i]["dataid"].toString() == id) at = i;
    if (!at) return GameResult::fail(kErrUnknownObject, "Unknown equipment " + id);
    const std::int64_t level = gear[*at]["strengthen"].toInt32();
    if (level >= c.player.level)
        return GameResult::fail(kErrInvalidState, "Strengthening needs a higher player level");
    const RuleRow* row = strengthenRow(rules_, level);
    if (!row) return GameResult::fail(kErrInvalidState, "The piece is at its highest level");
    TimeQueueRecord q = store_.timeQueue(c.player.gameuid, 1);
    // `running` is worked out once, before the queue changes, and serves twice: here to refuse a
    // full cool-down and later to decide between extending the queue and restarting it.
    const bool running = q.updatetime + q.activatetime > c.now;
    if (running && q.activatetime >= rules_.integer("TimeQueue", "1", "max_time"))
        return GameResult::fail(kErrNotReady, "The strengthening cool-down is full");
    std::vector<NeededItem> needed;
    const std::string rowId = RuleData::attr(*row, "id");
    // A damaged rule row is reported as an internal error, because neither the request nor the
    // player's state caused it.
    if (!parseNeededItems(RuleData::attr(*row, "need_item"), needed))
        return GameResult::fail(kErrInternal, "Strengthen " + rowId + ": need_item is damaged");
    Value bag = store_.record(c.player.gameuid, "package", Value::object());
    // The stock is checked for the whole list first, as credit() is later called with negative
    // counts and one missing item must not leave others already used up.
    for (const auto& n : needed) {
        std::int64_t have = 0;
        for (std::size_t i = 0; i < bag["item"].size(); ++i)
            if (bag["item"][i]["id"].toString() == n.id) have = bag["item"][i]["count"].toInt32();
        if (have < n.count) return GameResult::fail(kErrNotEnough, "Not enough items " + n.id);
    }
    const std::int64_t coins = RuleData::attrInt(*row, "coin_cost");
    const std::int64_t points = usePoints ? RuleData::attrInt(*row, "cash_cost") : 0;
    if (c.player.coin < coins) return GameResult::fail(kErrNotEnough, "Not enough coins");
    if (c.player.points < points) return GameResult::fail(kErrNotEnough, "Not enough points");
    // The attempt is paid for here, before the outcome is known, so a failure costs the same as a
    // success.
    c.player.coin -= coins;
    c.player.points -= points;
    for (const auto& n : needed) credit(c, n.id, -n.count);

    if (!running) {
        q.updatetime = c.now;
        q.activatetime = 0;
    }
    q.activatetime += 60;
    q.times += 1;
    store_.saveTimeQueue(c.player.gameuid, q);
    const std::int64_t chance = RuleData::attrInt(*row, "chance");
    // At a chance of 40, attempts 1 to 5 give 40, 80, 120, 160 and 200, divided down to 0, 0, 1, 1
    // and 2. The value rises at attempts 3 and 5, which is two successes in five. The count
    // belongs to the player's queue, so attempts on different pieces share it.
    const bool success = (q.times * chance) / 100 > ((q.times - 1) * chance) / 100;
    if (success) {
        gear.asArray()[*at].set("strengthen", static_cast<int>(level + 1));
        // Gear is saved only on success, because a failed attempt leaves the piece at its level.
        store_.saveRecord(c.player.gameuid, "equipment", gear);
    }
    GameResult r;
    r.data = Value::object({{"usertimequeueone", timeQueueObject(q)}, {"suc", success ? 1 : 0}});
    return r;
}

// Turns three pieces of the same item and quality into one, which gains a quality level if the
// draw succeeds. The pieces are found and compared first, then the rule row and the price are
// checked, and after the charge the outcome is drawn and the new gear list stored.
GameResult GameService::smeltEquipment(Context& c) {
    const Value& ids = c.p["ids"];
    if (!ids.isArray() || ids.size() != 3)
        return GameResult::fail(kErrBadRequest, "ids must list three pieces");
    const Value& pointsOption = c.p["points"];
    if (!pointsOption.isNullish() && !pointsOption.isNumber() && !pointsOption.isString())
        return GameResult::fail(kErrBadRequest, "points must be 0 or 1");
    // The option may come as a number or as text. A missing value falls back to 0, a smelt without
    // points.
    const std::int64_t usePoints = ruleInt(pointsOption.toString(), 0);
    if (usePoints != 0 && usePoints != 1)
        return GameResult::fail(kErrBadRequest, "points must be 0 or 1");
    Value gear = store_.record(c.player.gameuid, "equipment", Value::array());
    std::vector<std::size_t> at;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const Value& id = ids[i];
        if (!id.isNumber() && !id.isString())
            return GameResult::fail(kErrBadRequest, "ids holds a malformed id");
        std::optional<std::size_t> found;
        for (std::size_t k = 0; k < gear.size(); ++k)
            if (gear[k]["dataid"].toString() == id.toString()) found = k;
        if (!found) return GameResult::fail(kErrUnknownObject, "Unknown equipment " + id.toString());
        // Without this check one piece could stand for two or three of the required ones.
        for (std::size_t seen : at)
            if (seen == *found) return GameResult::fail(kErrBadRequest, "A piece named twice");
        at.push_back(*found);
    }
    const Value& first = gear[at[0]];
    const std::int64_t quality = ruleInt(first["quality"].toString(), 1);
    // Each piece is compared with the first, which is enough for all three to agree. A piece
    // without a readable quality counts as quality 1.
    for (std::size_t k : at)
        if (gear[k]["itemid"].toString() != first["itemid"].toString() ||
            ruleInt(gear[k]["quality"].toString(), 1) != quality)
            return GameResult::fail(kErrInvalidState, "The pieces differ in kind or quality");
    // The highest quality with a row, like a quality without one, is not smelted.
    std::int64_t highest = 0;
    for (const RuleRow* row : rules_.rows("SmeltEquipment"))
        highest = std::max<std::int64_t>(highest, RuleData::attrInt(*row, "id"));
    const RuleRow* row = rules_.row("SmeltEquipment", numText(quality));
    // Success raises the quality by one, so the highest row marks the end of the scale: with rows
    // 1 to 5, quality 4 can be smelted and quality 5 cannot.
    if (!row || quality >= highest)
        return GameResult::fail(kErrInvalidState, "This quality cannot be smelted");
    const std::int64_t coin = std::max<long long>(0, RuleData::attrInt(*row, "coin_cost"));
    const std::int64_t points =
        usePoints ? std::max<long long>(0, RuleData::attrInt(*row, "cash_cost")) : 0;
    if (c.player.coin < coin || c.player.points < points)
        return GameResult::fail(kErrNotEnough, "Not enough resources");
    c.player.coin -= coin;
    c.player.points -= points;
    // The draw: the player's smelting luck starts at one half and grows by
    // the chance at each smelt; a smelt succeeds when it reaches a whole
    // number, so over many smelts the share of successes is the chance.
    const double chance = RuleData::attrReal(*row, usePoints ? "cash_chance" : "chance");
    Value luckRecord = store_.record(c.player.gameuid, "smelt_luck", Value::object());
    const double before = luckRecord.isObject() && luckRecord.has("luck")
                              ? luckRecord["luck"].toNumber()
                              : 0.5;
    // The chance is held within 0 and 1, so one smelt passes at most one whole number. At 0.25,
    // luck goes from 0.5 to 0.75 and then to 1.0, which succeeds; after that each fourth smelt
    // does.
    const double after = before + std::clamp(chance, 0.0, 1.0);
    const bool success = std::floor(after) > std::floor(before);
    // The fraction is stored after failures as well as successes, since a failure is what brings
    // the next success closer. Cutting off the whole part keeps the stored luck below 1.
    store_.saveRecord(c.player.gameuid, "smelt_luck",
                      Value::object({{"luck", after - std::floor(after)}}));
    // The first piece stays, at the next quality on success; the other two go.
    Value kept = gear[at[0]];
    if (success) kept.set("quality", num(quality + 1));
    Value rest = Value::array();
    // The list is rebuilt in its old order, with the kept piece in its former place. Two pieces
    // are used up even when the smelt fails.
    for (std::size_t k = 0; k < gear.size(); ++k) {
        if (k == at[1] || k == at[2]) continue;
        rest.push(k == at[0] ? kept : gear[k]);
    }
    store_.saveRecord(c.player.gameuid, "equipment", rest);
    GameResult r;
    // The reply describes the piece that stays, so the client can update it by `dataid`. A piece
    // without a strengthening level is reported with 0.
    r.data = Value::object(
        {{"suc", success ? 1 : 0},
         {"equipment", Value::object({{"dataid", kept["dataid"]},
                                      {"quality", kept["quality"]},
                                      {"strengthen", kept.has("strengthen") ? kept["strengthen"] : num(0)}})}});
    return r;
}

}  // namespace dvk::gateway
