// Points purchases, energy items, unlocks, exchanges, sales, techs, time
// queues, training and gear.

#include <cmath>
#include <cstdlib>

#include "GameContext.h"

namespace dvk::gateway {

GameResult GameService::buyPetByCash(Context& c) {
    std::string rowId = c.text("itemid");
    const RuleRow* shop = rules_.row("ShopItem", rowId);
    if (!shop || RuleData::attr(*shop, "type") != "Pet")
        return GameResult::fail(kErrUnknownObject, "Unknown pet offer " + rowId);
    std::int64_t cost = RuleData::attrInt(*shop, "coin_cost");
    if (c.player.coin < cost) return GameResult::fail(kErrNotEnough, "Not enough coins");
    c.player.coin -= cost;
    ObjectRecord o;
    o.gameuid = c.player.gameuid;
    o.kind = "pet";
    o.itemid = RuleData::attr(*shop, "item_id");
    o.updatetime = c.now;
    std::int64_t id = store_.insertObject(o);
    GameResult r;
    r.data = Value::object(
        {{"dataid", num(id)},
         {"itemid", o.itemid},
         {"Pet", Value::array({Value::object({{"dataid", num(id)}, {"itemid", o.itemid}})})}});
    return r;
}

GameResult GameService::buySourceByCash(Context& c) {
    const Value& source = c.p["source"];
    if (!source.isArray() || source.size() == 0)
        return GameResult::fail(kErrBadRequest, "Nothing to buy");
    std::int64_t price = 0;
    for (std::size_t i = 0; i < source.size(); ++i) {
        const Value& e = source[i];
        std::string id = e["id"].toString();
        const RuleRow* item = rules_.row("Item", id);
        if (!item) item = rules_.row("Item", e["type"].toString());
        if (!item) return GameResult::fail(kErrUnknownObject, "Unknown resource");
        double n = e["num"].toNumber();
        // Also refuses infinities and amounts past the wire's integer range.
        if (!(n > 0 && n <= 2147483647.0)) return GameResult::fail(kErrBadRequest, "Bad amount");
        price += static_cast<std::int64_t>(std::ceil(RuleData::attrReal(*item, "ratio_cash") * n));
    }
    if (c.player.points < price) return GameResult::fail(kErrNotEnough, "Not enough points");
    c.player.points -= price;
    for (std::size_t i = 0; i < source.size(); ++i) {
        const Value& e = source[i];
        std::string type = e["type"].toString();
        std::int64_t n = static_cast<std::int64_t>(e["num"].toNumber());
        const RuleRow* item = rules_.row("Item", e["id"].toString());
        bool package = item && RuleData::attr(*item, "data_type") == "Package";
        credit(c, package ? RuleData::attr(*item, "id") : type, n);
    }
    GameResult r;
    r.data = account(c.player);
    return r;
}

GameResult GameService::useEnergyProp(Context& c) {
    std::string act = c.text("act");
    std::string id = c.text("itemid");
    std::int64_t amount = 0;
    if (act == "use") {
        Value bag = store_.record(c.player.gameuid, "package", Value::object());
        bool owned = false;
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
        std::int64_t cost = RuleData::attrInt(*shop, "coin_cost");
        if (c.player.coin < cost) return GameResult::fail(kErrNotEnough, "Not enough coins");
        c.player.coin -= cost;
    }
    if (energy(c.player) + amount > maxEnergy(c.player))
        return GameResult::fail(kErrInvalidState, "Energy would exceed the maximum");
    addEnergy(c.player, amount);
    return GameResult{};
}

GameResult GameService::unlockItemByCash(Context& c) {
    std::string itemId = c.text("item_id");
    const RuleRow* shop = nullptr;
    for (const RuleRow* r : rules_.rows("ShopItem"))
        if (RuleData::attr(*r, "item_id") == itemId) shop = r;
    if (!shop) return GameResult::fail(kErrUnknownObject, "Unknown shop item");
    std::int64_t price = RuleData::attrInt(*shop, "unlock_cash_cost");
    if (c.player.points < price) return GameResult::fail(kErrNotEnough, "Not enough points");
    c.player.points -= price;
    Value list = store_.record(c.player.gameuid, "unlock_item_list", Value::array());
    list.push(Value::object({{"itemid", itemId}}));
    store_.saveRecord(c.player.gameuid, "unlock_item_list", list);
    return GameResult{};
}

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
        auto amount = static_cast<std::int64_t>(RuleData::attrReal(*item, "number", 1));
        bool package = RuleData::attr(*item, "data_type") == "Package";
        credit(c, package ? itemId : RuleData::attr(*item, "type"), amount);
    }
    return r;
}

GameResult GameService::sell(Context& c) {
    std::string type = c.text("type");
    std::string id = c.text("id");
    std::int64_t count = std::max<std::int64_t>(1, c.integer("count"));
    if (type == "equipment") {
        Value gear = store_.record(c.player.gameuid, "equipment", Value::array());
        Value kept = Value::array();
        bool found = false;
        for (std::size_t i = 0; i < gear.size(); ++i) {
            if (!found && gear[i]["dataid"].toString() == id) {
                found = true;
                continue;
            }
            kept.push(gear[i]);
        }
        if (!found) return GameResult::fail(kErrUnknownObject, "Unknown equipment");
        store_.saveRecord(c.player.gameuid, "equipment", kept);
        return GameResult{};
    }
    Value bag = store_.record(c.player.gameuid, "package", Value::object());
    std::int64_t have = 0;
    for (std::size_t i = 0; i < bag["item"].size(); ++i)
        if (bag["item"][i]["id"].toString() == id) have = bag["item"][i]["count"].toInt32();
    if (have < count) return GameResult::fail(kErrNotEnough, "Not enough items");
    credit(c, id, -count);
    c.player.coin += rules_.integer("Item", id, "sell_coin") * count;
    return GameResult{};
}

GameResult GameService::tech(Context& c) {
    std::string id = c.text("techid");
    if (!rules_.row("Tech", id)) return GameResult::fail(kErrUnknownObject, "Unknown tech");
    Value techs = store_.record(c.player.gameuid, "tech", Value::object());
    std::int64_t level = techs[id].toInt32() + 1;
    auto costs = numberList(rules_.text("Tech", id, "coin_cost"));
    std::int64_t cost = level - 1 < static_cast<std::int64_t>(costs.size()) ? costs[level - 1] : 0;
    if (c.player.coin < cost) return GameResult::fail(kErrNotEnough, "Not enough coins");
    c.player.coin -= cost;
    techs.set(id, num(level));
    store_.saveRecord(c.player.gameuid, "tech", techs);
    return GameResult{};
}

std::optional<double> GameService::ownedTechValue(std::int64_t gameuid, int techId) {
    const std::string id = std::to_string(techId);
    std::int64_t level = store_.record(gameuid, "tech", Value::object())[id].toInt32();
    if (level <= 0) return std::nullopt;
    std::vector<std::string> values;
    std::string all = rules_.text("Tech", id, "values"), part;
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
    if (end == values[static_cast<std::size_t>(level - 1)].c_str() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::int64_t GameService::techCoinCost(std::int64_t gameuid, const RuleRow& shopItem) {
    std::int64_t stored = RuleData::attrInt(shopItem, "coin_cost");
    if (RuleData::attr(shopItem, "type") != "Building") return stored;
    auto value = ownedTechValue(gameuid, 1);
    if (!value) return stored;
    return stored - static_cast<std::int64_t>(std::trunc(static_cast<double>(stored) * *value));
}

std::int64_t GameService::techYield(std::int64_t gameuid, const std::string& itemId,
                                    std::int64_t quantity) {
    int tech = itemId == "100001" ? 3 : itemId == "100003" ? 4 : 0;
    auto value = tech ? ownedTechValue(gameuid, tech) : std::nullopt;
    if (!value) return quantity;
    return quantity + static_cast<std::int64_t>(std::ceil(static_cast<double>(quantity) * *value));
}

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
        std::int64_t price = std::max<std::int64_t>(0, c.integer("cash_cost"));
        if (c.player.points < price) return GameResult::fail(kErrNotEnough, "Not enough points");
        c.player.points -= price;
        TimeQueueRecord q = store_.timeQueue(c.player.gameuid, id);
        q.activatetime = 0;
        q.updatetime = c.now;
        store_.saveTimeQueue(c.player.gameuid, q);
        r.data = Value::object({{"usertimequeue", timeQueueObject(q)},
                                {"Account", Value::object({{"points", num(c.player.points)}})}});
    } else if (act == "cleantimes") {
        TimeQueueRecord q = store_.timeQueue(c.player.gameuid, id);
        q.times = 0;
        store_.saveTimeQueue(c.player.gameuid, q);
    } else if (act != "compelte") {
        return GameResult::fail(kErrBadRequest, "Unknown act " + act);
    }
    return r;
}

GameResult GameService::trainPet(Context& c) {
    std::string act = c.text("act");
    GameResult r;
    if (act == "moreslot") {
        c.player.reserve1 += 1;
        return r;
    }
    auto pet = store_.firstPetOfKind(c.player.gameuid, c.text("petid"));
    if (!pet) return GameResult::fail(kErrUnknownObject, "Unknown pet");
    Value petObject = Value::object({{"itemid", pet->itemid}});
    if (act == "training") {
        petObject.set("pet_status", 1);
        petObject.set("training_time", num(c.now));
        petObject.set("reserve1", num(c.integer("training_id")));
    } else if (act == "break" || act == "finish") {
        if (act == "finish") pet->exp += 10;
        store_.saveObject(*pet);
        petObject.set("pet_status", 0);
        petObject.set("exp", num(pet->exp));
    } else if (act == "racing") {
        TimeQueueRecord q = store_.timeQueue(c.player.gameuid, 3);
        q.times += 1;
        store_.saveTimeQueue(c.player.gameuid, q);
        r.data.set("usertimequeueone", timeQueueObject(q));
    } else {
        return GameResult::fail(kErrBadRequest, "Unknown act " + act);
    }
    r.data.set("pet", petObject);
    return r;
}

GameResult GameService::updateEquipment(Context& c) {
    std::string act = c.text("act");
    GameResult r;
    if (act == "gettimequeue") {
        r.data = Value::object(
            {{"usertimequeueone", timeQueueObject(store_.timeQueue(c.player.gameuid, 1))}});
    } else if (act == "strengthen") {
        TimeQueueRecord q = store_.timeQueue(c.player.gameuid, 1);
        if (q.updatetime + q.activatetime < c.now) {
            q.updatetime = c.now;
            q.activatetime = 0;
        }
        q.activatetime += 60;
        q.times += 1;
        store_.saveTimeQueue(c.player.gameuid, q);
        r.data = Value::object({{"usertimequeueone", timeQueueObject(q)}, {"suc", 1}});
    } else if (act != "switchover") {
        return GameResult::fail(kErrBadRequest, "Unknown act " + act);
    }
    return r;
}

GameResult GameService::smeltEquipment(Context& c) {
    const Value& ids = c.p["ids"];
    Value gear = store_.record(c.player.gameuid, "equipment", Value::array());
    for (std::size_t i = 0; i < ids.size(); ++i) {
        bool owned = false;
        for (std::size_t k = 0; k < gear.size(); ++k)
            if (gear[k]["dataid"].toString() == ids[i].toString()) owned = true;
        if (!owned) return GameResult::fail(kErrUnknownObject, "Unknown equipment");
    }
    return GameResult::fail(kErrInvalidState, "Smelting is not offered");
}

}  // namespace dvk::gateway
