/*
 * Dispatches each game command by name to a handler and holds the rules the handlers share:
 * levels, energy, resources, rewards and the wire form of a player. A request enters through
 * handle, which opens a transaction, loads the player into the Context and runs the handler on
 * that copy. It then applies quest progress and level rises, and saves the player only if the copy
 * differs from the stored row. Ores and bag items live in records of their own, written at once
 * but inside the same transaction, so a failed command undoes them too. Time comes from now(),
 * which stays fixed for the length of one request.
 */
#include "GameService.h"

#include <chrono>
#include <cmath>

#include "GameContext.h"
#include "runtime/Log.h"

namespace dvk::gateway {

// The data is set to an empty object rather than left to the handler, so a refusal never carries a
// half-built reply.
GameResult GameResult::fail(int code, std::string msg) {
    GameResult r;
    r.ok = false;
    r.errorCode = code;
    r.errorMsg = std::move(msg);
    r.data = Value::object();
    return r;
}

// Every piece yields one number, so positions in the list match positions in the text; empty text
// gives an empty list instead of a single 0.
std::vector<std::int64_t> numberList(const std::string& text) {
    std::vector<std::int64_t> out;
    if (text.empty()) return out;
    for (const auto& piece : splitText(text, ',')) out.push_back(ruleInt(piece, 0));
    return out;
}

// Reads "name:amount" entries in order and keeps duplicates: "coin:50,wood:20" gives (coin, 50)
// and (wood, 20). A text of "0" means no reward, and an entry without exactly two parts or with an
// empty name is skipped.
std::vector<std::pair<std::string, std::int64_t>> rewardPairs(const std::string& text) {
    std::vector<std::pair<std::string, std::int64_t>> out;
    if (text.empty() || text == "0") return out;
    for (const auto& entry : splitText(text, ',')) {
        auto parts = splitText(entry, ':');
        if (parts.size() != 2 || parts[0].empty()) continue;
        out.emplace_back(parts[0], ruleInt(parts[1], 0));
    }
    return out;
}

std::string numText(std::int64_t n) {
    return std::to_string(n);
}

// Values within 32 bits stay integers; larger ones become doubles, which are exact up to 2^53.
// Handing a 64-bit amount or time through here avoids the truncation that a plain cast to int
// would cause.
Value num(std::int64_t n) {
    if (n >= INT32_MIN && n <= INT32_MAX) return Value(static_cast<int>(n));
    return Value(static_cast<double>(n));
}

// The store and the rules are kept by reference, so both must outlive the service.
GameService::GameService(GameStore& store, const RuleData& rules, GameSettings settings)
    : store_(store), rules_(rules), settings_(std::move(settings)) {
    // Keys are matched exactly, including case and the part before the slash: "Harvest" and
    // "building/Harvest" reach different handlers. A new command needs an entry here, or handle
    // answers kErrUnknownCommand.
    handlers_ = {
        {"Login", &GameService::login},
        {"LoadWallRoad", &GameService::loadWallRoad},
        {"LoadGame", &GameService::loadGame},
        {"LoadNecessary", &GameService::loadNecessary},
        {"GetFriendInfo", &GameService::friendInfo},
        {"building/Buy", &GameService::buyBuilding},
        {"BuyPet", &GameService::buyPet},
        {"Build", &GameService::build},
        {"building/Upgrade", &GameService::upgrade},
        {"building/Produce", &GameService::produce},
        {"building/Harvest", &GameService::harvest},
        {"building/SpeedUp", &GameService::speedUp},
        {"JoinBuildingByCash", &GameService::joinByCash},
        {"building/Move", &GameService::move},
        {"pet/Move", &GameService::movePet},
        {"Harvest", &GameService::harvestPet},
        {"building/Destroy", &GameService::destroy},
        {"pet/Destroy", &GameService::destroyPet},
        {"user/ExtendMap", &GameService::extendMap},
        {"pet/Buy", &GameService::buyPetByCash},
        {"BuySouceByCash", &GameService::buySourceByCash},
        {"UseEnergyProp", &GameService::useEnergyProp},
        {"UnLockItemByCash", &GameService::unlockItemByCash},
        {"ExchangeVcoin", &GameService::exchangeVcoin},
        {"SellCommand", &GameService::sell},
        {"user/Tech", &GameService::tech},
        {"CleanTimeQueueCommand", &GameService::cleanTimeQueue},
        {"pet/Training", &GameService::trainPet},
        {"pet/UpdateEquipment", &GameService::updateEquipment},
        {"user/SmeltEquipment", &GameService::smeltEquipment},
        {"quest/Complete", &GameService::questComplete},
        {"GetUserQuest", &GameService::userQuest},
        {"quest/Update", &GameService::questUpdate},
        {"Activity", &GameService::activity},
        {"ActivityGiftBag", &GameService::activityGiftBag},
        {"DailyLogin", &GameService::dailyLogin},
        {"PromotionAPI", &GameService::promotion},
        {"GambleGame", &GameService::gamble},
        {"HorseRacing", &GameService::horseRacing},
        {"Help", &GameService::help},
        {"ConfirmHelp", &GameService::empty},
        {"UpdateUserTutorial", &GameService::tutorial},
        {"ReportEvent", &GameService::reportEvent},
        {"battle/PVE", &GameService::fightPve},
        {"battle/ReplayPVE", &GameService::fightPve},
        {"battle/Arena", &GameService::fightArena},
        {"battle/Pillage", &GameService::fightPillage},
        {"getPVPInfo", &GameService::pvpInfo},
        {"FightByCash", &GameService::fightByCash},
        {"battle/UpdateZhenFa", &GameService::updateZhenFa},
    };
    // Runs at construction, outside the transaction that handle opens for a request, and with no
    // request time set, so now() falls through to the settings or the system clock.
    ensureNeighbour();
}

bool GameService::knows(const std::string& commandName) const {
    return handlers_.count(commandName) > 0;
}

// The names come out sorted, since handlers_ is an ordered map.
std::vector<std::string> GameService::commandNames() const {
    std::vector<std::string> out;
    for (const auto& [name, h] : handlers_) out.push_back(name);
    return out;
}

// The request's time wins, then the clock from the settings, then the system clock. Rules that
// call this during a request therefore all see the same second.
std::int64_t GameService::now() const {
    if (requestNow_ > 0) return requestNow_;
    if (settings_.now) return settings_.now();
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

// An id that is not a positive number is turned away before the store is asked.
std::optional<std::int64_t> GameService::authcodeOf(const std::string& gameuid) {
    std::int64_t id = ruleInt(gameuid, 0);
    if (id <= 0) return std::nullopt;
    return store_.authcode(id);
}

// Each way out before the commit leaves the stored state as it was. The request time sits in a
// member, so two calls on one service must not overlap.
GameResult GameService::handle(const GameRequest& request) {
    auto it = handlers_.find(request.commandName);
    if (it == handlers_.end())
        return GameResult::fail(kErrUnknownCommand, "Unknown command " + request.commandName);
    Context c{request, Value::object(), 0, PlayerRecord{}, false, std::nullopt};
    // The first parameter becomes c.p only when it is an object; otherwise c.p stays the empty
    // object, and handlers can look up fields without checking for it.
    const Value& first = request.params[0];
    if (first.isObject()) c.p = first;
    // Cleared first because now() prefers this member: a value left in it would be returned as the
    // new request's time.
    requestNow_ = 0;
    requestNow_ = request.now > 0 ? request.now : now();
    c.now = requestNow_;
    // Clears the request time on every exit, early returns and exceptions included, so that now()
    // called between requests follows the clock again.
    struct ResetNow {
        std::int64_t& n;
        ~ResetNow() { n = 0; }
    } resetNow{requestNow_};
    try {
        SqlTransaction tx(store_.db());
        // Baseline of the connection's change counter, compared after the handler to tell whether
        // anything was written.
        const std::int64_t changesBefore = store_.db().changes();
        // Login is the one command that runs without a loaded player; its handler has to fill
        // c.player and set hasPlayer itself for the steps after it to apply.
        if (request.commandName != "Login") {
            std::int64_t id = ruleInt(request.gameuid, 0);
            c.stored = id > 0 ? store_.player(id) : std::nullopt;
            if (!c.stored) return GameResult::fail(kErrNotLoggedIn, "Not logged in");
            // Handlers change this copy, while c.stored keeps the row as it was read for the
            // comparison before saving.
            c.player = *c.stored;
            c.hasPlayer = true;
        }
        GameResult r = (this->*(it->second))(c);
        if (!r.ok) return r;  // the transaction rolls back
        // Comes before raiseLevel, so that experience gained up to this point counts towards the
        // level.
        if (c.hasPlayer && request.updateQuest.isArray()) applyUpdateQuest(c);
        if (c.hasPlayer) {
            // An account the handler put in the reply predates the level rise, so it is rebuilt
            // when raiseLevel changed the player. A reply without one stays without.
            const PlayerRecord before = c.player;
            raiseLevel(c);
            if (!r.account.isUndefined() && !(before == c.player)) r.account = account(c.player);
            // a command that changed nothing writes nothing, so it may run as a
            // reader; the row read at the start is still the stored one when
            // nothing at all was written since
            bool readAsIs = c.stored && c.stored->gameuid == c.player.gameuid &&
                            store_.db().changes() == changesBefore;
            auto stored = readAsIs ? c.stored : store_.player(c.player.gameuid);
            // Comparing with the row as it stands now also covers a handler that saved the player
            // itself: the row is written again only if c.player has moved on since.
            if (!stored || !(*stored == c.player)) store_.savePlayer(c.player);
        }
        tx.commit();
        return r;
    } catch (const SqlError& e) {
        // tried as a reader, the command wrote: it runs again as a writer
        if (store_.db().writeRefused()) return GameResult::fail(kErrInternal, "Game state error");
        log::error(std::string("Game state error in ") + request.commandName + ": " + e.what());
        return GameResult::fail(kErrInternal, "Game state error");
    } catch (const std::exception& e) {
        log::error(std::string("Game handler error in ") + request.commandName + ": " + e.what());
        return GameResult::fail(kErrInternal, "Game error");
    }
}

// Takes the first row whose levelupexp is strictly above exp, so the rows must come in ascending
// order. With thresholds 100 and 250 for levels 1 and 2, exp 99 is level 1 and exp 100 is level 2.
// Past the last threshold the row count is the level, which presumes ids running from 1 without
// gaps.
std::int64_t GameService::levelOf(std::int64_t exp) const {
    auto rows = rules_.rows("Level");
    if (rows.empty()) return 1;
    for (const RuleRow* r : rows)
        if (RuleData::attrInt(*r, "levelupexp") > exp) return RuleData::attrInt(*r, "id", 1);
    return static_cast<std::int64_t>(rows.size());
}

// The cap follows the level worked out from the experience, not the kept p.level, so it can rise
// before raiseLevel has run.
std::int64_t GameService::maxEnergy(const PlayerRecord& p) const {
    return rules_.integer("Level", numText(levelOf(p.exp)), "power", 21);
}

// The stored power is the amount at pwupdatetime; regeneration is worked out on reading and not
// saved. With the default tick of 1800 seconds and 1 point a tick, power 5 stored 4000 seconds ago
// reads as 7. A timestamp in the future counts as no time passed.
std::int64_t GameService::energy(const PlayerRecord& p) const {
    std::int64_t elapsed = std::max<std::int64_t>(0, now() - p.pwupdatetime);
    std::int64_t ticks = elapsed / std::max<std::int64_t>(1, settings_.energyTickSeconds);
    std::int64_t e = p.power + ticks * settings_.energyRegeneration;
    return std::clamp<std::int64_t>(e, 0, maxEnergy(p));
}

// The client's energy write, in seconds: spending keeps the time already
// gathered towards the next point unless the energy was full.
bool GameService::spendEnergy(PlayerRecord& p, std::int64_t cost) const {
    // A zero or negative cost succeeds without touching the player or the timer.
    if (cost <= 0) return true;
    std::int64_t e = energy(p);
    if (e < cost) return false;
    std::int64_t t = now();
    std::int64_t tick = std::max<std::int64_t>(1, settings_.energyTickSeconds);
    // At full energy no time is being gathered, so the wait for the next point starts now.
    if (e == maxEnergy(p)) {
        p.pwupdatetime = t;
    } else {
        // Keeps the part of a tick already waited: 4000 seconds after the last update with a tick
        // of 1800, the remainder of 400 stays on the timer.
        p.pwupdatetime = t - ((t - p.pwupdatetime) % tick);
    }
    // Stores the regenerated amount less the cost. This belongs with the timestamp moved above;
    // with the old timestamp the same ticks would be counted twice.
    p.power = e - cost;
    return true;
}

// Works on the regenerated amount to test the cap, and anything above the cap is lost.
void GameService::addEnergy(PlayerRecord& p, std::int64_t amount) const {
    std::int64_t e = energy(p);
    std::int64_t v = e + amount;
    if (v >= maxEnergy(p)) {
        p.power = maxEnergy(p);
        p.pwupdatetime = now();
    } else {
        // The timestamp stays, so only the amount is added to the stored power. Power 5 with 2
        // ticks pending and 3 added is stored as 8 and reads as 10; storing the sum v here would
        // count those ticks again.
        p.power += amount;
    }
}

// The five ores a player may hold, by the names the client's fields use.
const char* const GameService::kOreNames[5] = {"diamond", "agate", "crystal", "topaz", "ruby"};

// The pointer leads into p itself and lasts only as long as p does. Energy has no entry because
// its value depends on time and must go through spendEnergy or addEnergy.
std::int64_t* GameService::resourceField(PlayerRecord& p, const std::string& name) const {
    if (name == "coin") return &p.coin;
    if (name == "wood") return &p.wood;
    if (name == "essence") return &p.essence;
    if (name == "points" || name == "cash") return &p.points;
    if (name == "exp") return &p.exp;
    if (name == "socialxpbad") return &p.socialxpbad;
    return nullptr;
}

std::string GameService::itemName(const std::string& itemId) const {
    return rules_.text("Item", itemId, "name", itemId);
}

// Tries energy, then the player's fields, then ores, then bag items, and stops at the first match.
// The fields get no lower bound here, so a caller taking an amount must check the balance first.
void GameService::credit(Context& c, const std::string& name, std::int64_t amount) {
    if (amount == 0) return;
    if (name == "energy" || name == "power") {
        if (amount > 0)
            addEnergy(c.player, amount);
        else
            spendEnergy(c.player, -amount);
        return;
    }
    // Changes only the copy in the Context, which handle saves at the end; the ore and bag
    // branches below save their records themselves.
    if (std::int64_t* f = resourceField(c.player, name)) {
        *f += amount;
        return;
    }
    // An ore, kept by name in a record of its own; never below 0.
    for (const char* ore : kOreNames) {
        if (name != ore) continue;
        Value ores = store_.record(c.player.gameuid, "ores", Value::object());
        if (!ores.isObject()) ores = Value::object();
        // Taking 5 from a holding of 3 leaves 0.
        ores.set(ore, num(std::max<std::int64_t>(0, ores[ore].toInt32() + amount)));
        store_.saveRecord(c.player.gameuid, "ores", ores);
        return;
    }
    // Anything else is a bag item, by id or by name.
    std::string id = name;
    // A name that matches no item is ignored without an error.
    if (!rules_.row("Item", id)) return;
    const RuleRow* item = rules_.row("Item", id);
    // The bag is keyed by the row's id, so crediting by name and by id lands in the same entry.
    std::string itemId = RuleData::attr(*item, "id", id);
    Value bag = store_.record(c.player.gameuid, "package",
                              Value::object({{"item", Value::array()}, {"skill", Value::array()}}));
    // Only bag is saved below, and neither items nor entry is set back into it, so this relies on
    // copies of a Value sharing the same array or object.
    Value items = bag["item"];
    if (!items.isArray()) {
        items = Value::array();
        bag.set("item", items);
    }
    bool found = false;
    for (std::size_t i = 0; i < items.size(); ++i) {
        Value entry = items[i];
        if (entry["id"].toString() == itemId) {
            entry.set("count", static_cast<int>(entry["count"].toInt32() + amount));
            found = true;
            break;
        }
    }
    // Taking an item the bag does not hold adds no entry.
    if (!found && amount > 0)
        items.push(Value::object({{"id", itemId}, {"count", static_cast<int>(amount)}}));
    store_.saveRecord(c.player.gameuid, "package", bag);
}

// Pet experience belongs to no player field, so it is added to the caller's counter, which must be
// initialised beforehand, or dropped when none is passed. From "coin:100,petexp:20" the player
// gets 100 coins and the counter 20.
void GameService::creditRewardList(Context& c, const std::string& list, std::int64_t* petexp) {
    for (const auto& [name, amount] : rewardPairs(list)) {
        if (name == "petexp") {
            if (petexp) *petexp += amount;
            continue;
        }
        credit(c, name, amount);
    }
}

// Prop types 1000 to 1999 are roads and those from 2000 up are walls. A prop without a type reads
// as 0 and is neither.
bool GameService::isRoad(const std::string& propId) const {
    std::int64_t t = rules_.integer("Prop", propId, "type", 0);
    return t >= 1000 && t < 2000;
}

bool GameService::isWall(const std::string& propId) const {
    return rules_.integer("Prop", propId, "type", 0) >= 2000;
}

// Tests a single tile against the whole map, 0 to 23 on each axis at the default size; whether the
// land there is opened is not considered.
bool GameService::onHome(std::int64_t x, std::int64_t y) const {
    return x >= 0 && y >= 0 && x < settings_.homeSize && y < settings_.homeSize;
}

Value GameService::timeQueueObject(const TimeQueueRecord& q) const {
    return Value::object({{"typeid", num(q.typeid_)},
                          {"times", num(q.times)},
                          {"activatetime", num(q.activatetime)},
                          {"updatetime", num(q.updatetime)}});
}

// Power goes out as stored together with its timestamp, so the reader has to add the regeneration
// since then.
Value GameService::account(const PlayerRecord& p) const {
    return Value::object({{"coin", num(p.coin)},
                          {"wood", num(p.wood)},
                          {"essence", num(p.essence)},
                          {"points", num(p.points)},
                          {"exp", num(p.exp)},
                          {"level", num(p.level)},
                          {"population", num(p.population)},
                          {"populationmax", num(p.populationmax)},
                          {"socialxpbad", num(p.socialxpbad)},
                          {"power", num(p.power)},
                          {"pwupdatetime", num(p.pwupdatetime)}});
}

namespace {

// Every kind shares the position fields; buildings add their production state and pets their
// growth. Other kinds carry nothing further.
Value objectWire(const ObjectRecord& o) {
    Value v = Value::object({{"dataid", num(o.dataid)},
                             {"itemid", o.itemid},
                             {"iso_x", static_cast<int>(o.iso_x)},
                             {"iso_y", static_cast<int>(o.iso_y)},
                             {"direction", o.direction}});
    if (o.kind == "building") {
        v.set("level", static_cast<int>(o.level));
        v.set("construct_step", static_cast<int>(o.construct_step));
        v.set("product_id", o.product_id);
        v.set("updatetime", num(o.updatetime));
    } else if (o.kind == "pet") {
        v.set("status", static_cast<int>(o.status));
        v.set("exp", static_cast<int>(o.exp));
        v.set("level", static_cast<int>(o.level));
    }
    return v;
}

}  // namespace

// Builds the whole state for a load from the player passed in and the store's records, so changes
// to objects or records must be stored before the call to show up.
Value GameService::playerObject(const PlayerRecord& p) {
    Value v = Value::object({
        {"uid", p.uid},
        {"uname", p.uname},
        {"gameuid", numText(p.gameuid)},
        {"coin", num(p.coin)},
        {"exp", num(p.exp)},
        {"points", num(p.points)},
        {"wood", num(p.wood)},
        {"essence", num(p.essence)},
        {"population", num(p.population)},
        {"populationmax", num(p.populationmax)},
        {"power", num(p.power)},
        {"pwupdatetime", num(p.pwupdatetime)},
        {"socialxpbad", num(p.socialxpbad)},
        {"reserve1", num(p.reserve1)},
        {"selfore", p.selfore},
        {"updatetime", num(now())},
    });
    // The ores the player holds, as player fields of their own names.
    const Value ores = store_.record(p.gameuid, "ores", Value::object());
    // An ore the player has none of is left out rather than sent as 0.
    for (const char* ore : kOreNames)
        if (ores[ore].toInt32() > 0) v.set(ore, ores[ore].toInt32());
    Value userMap = Value::array();
    for (const auto& [x, y] : store_.blocks(p.gameuid))
        userMap.push(
            Value::object({{"iso_x", static_cast<int>(x)}, {"iso_y", static_cast<int>(y)}}));
    v.set("user_map", userMap);
    // Pairs the reply's list name with the stored object kind. A list is sent for each pair, empty
    // if need be, and an object of a kind not named here would not be sent.
    const std::pair<const char*, const char*> lists[] = {{"buildings", "building"},
                                                         {"props", "prop"},
                                                         {"road_walls", "road_wall"},
                                                         {"pets", "pet"},
                                                         {"garbages", "garbage"}};
    const Value trainings = store_.record(p.gameuid, "training", Value::object());
    // one read of the objects and one of the offices' staff, not one for
    // each kind and each building
    const std::vector<ObjectRecord> objects = store_.objects(p.gameuid);
    Value offices = Value::object();
    // Keyed by the full record name, so the staff of building 12 is found under "office_12" below.
    for (auto& [name, staff] : store_.records(p.gameuid, "office_")) offices.set(name, staff);
    for (const auto& [wire, kind] : lists) {
        Value list = Value::array();
        for (const auto& o : objects) {
            if (o.kind != kind) continue;
            Value entry = objectWire(o);
            // An office building carries its hired staff, so a reload shows them.
            if (o.kind == "building") {
                const Value& office = offices["office_" + numText(o.dataid)];
                if (office.isArray() && office.size() > 0) entry.set("office", office);
            }
            // Trainings are kept under the pet's dataid; a pet without one fails the isObject test
            // and keeps its plain entry.
            const Value& training = trainings[numText(o.dataid)];
            if (o.kind == "pet" && training.isObject()) {
                entry.set("pet_status", 1);
                entry.set("training_time", training["training_time"]);
                entry.set("reserve1", training["training_id"]);
            }
            list.push(entry);
        }
        v.set(wire, list);
    }
    Value queues = Value::array();
    for (const auto& q : store_.timeQueues(p.gameuid)) queues.push(timeQueueObject(q));
    v.set("usertimequeue", queues);
    Value techs = Value::array();
    // Each technology goes out as "id:level", so a record holding level 2 for id 3 gives "3:2". A
    // record that is not an object gives an empty list.
    Value techRecord = store_.record(p.gameuid, "tech", Value::object());
    for (const auto& [id, level] :
         techRecord.isObject() ? techRecord.asObject().members() : Object::Members{})
        techs.push(id + ":" + level.toString());
    v.set("tech", techs);
    return v;
}

}  // namespace dvk::gateway
