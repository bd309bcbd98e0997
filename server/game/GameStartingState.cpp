// What a new player and the NPC neighbour start with: the Init rows of the
// game database (roads, walls, props and finished buildings), the starting
// land blocks with the garbage of their ExtendMapInfo rows, time queues and
// the small records.

#include <algorithm>
#include <set>

#include "CampaignProgress.h"
#include "GameContext.h"
#include "runtime/Log.h"

namespace dvk::gateway {

namespace {

// Saved whole as the "gamble" record by createStartingState. Both entries begin with times 1 and
// reward_num 0.
Value defaultGamble() {
    return Value::array({Value::object({{"gambleid", 1}, {"reward_num", 0}, {"times", 1}}),
                         Value::object({{"gambleid", 2}, {"reward_num", 0}, {"times", 1}})});
}

// Takes the text before the first comma: "12,15" gives "12". An empty list or an empty first part
// gives "0", the same value ObjectRecord uses by default for product_id.
std::string firstProduct(const std::string& inputs) {
    auto parts = splitText(inputs, ',');
    return parts.empty() || parts[0].empty() ? "0" : parts[0];
}

// Width and length in tiles from "grid": "2_3" gives {2, 3}, a lone "2" gives the square {2, 2},
// and a row without the attribute counts as 1_1. Both are raised to at least 1, because a size of
// 0 would let the loops in createNeighbourObjects' fits test no tile and accept any spot.
std::pair<std::int64_t, std::int64_t> footprint(const RuleRow& building) {
    auto parts = splitText(RuleData::attr(building, "grid", "1_1"), '_');
    std::int64_t w = parts.size() > 0 ? ruleInt(parts[0], 1) : 1;
    std::int64_t l = parts.size() > 1 ? ruleInt(parts[1], w) : w;
    return {std::max<std::int64_t>(1, w), std::max<std::int64_t>(1, l)};
}

}  // namespace

// The object row is written at once, but population and populationmax change only in p. The caller
// has to save the player afterwards, as ensureNeighbour does, or the totals no longer match the
// buildings.
void GameService::placeFinishedBuilding(PlayerRecord& p, const std::string& itemid, std::int64_t x,
                                        std::int64_t y, std::int64_t now) {
    // The lookup comes before any write, so an unknown id leaves neither an object row nor a
    // change to the population totals.
    const RuleRow* b = rules_.row("Building", itemid);
    if (!b) {
        log::error("Starting building " + itemid + " at (" + std::to_string(x) + ", " +
                   std::to_string(y) + "): no Building row of that id; left out");
        return;
    }
    ObjectRecord o;
    o.gameuid = p.gameuid;
    o.kind = "building";
    o.itemid = itemid;
    o.iso_x = x;
    o.iso_y = y;
    // Storing the row's full step count is what makes the building finished; a record left at its
    // default would stand at step 0.
    o.construct_step = RuleData::attrInt(*b, "total_construct_step", 1);
    o.product_id = firstProduct(RuleData::attr(*b, "input_id"));
    o.updatetime = now;
    store_.insertObject(o);
    p.populationmax += RuleData::attrInt(*b, "population_limit_add");
    p.population += RuleData::attrInt(*b, "population_add");
}

// Returns one entry per garbage object placed, with the dataid the database gave it. A block
// without an ExtendMapInfo row yields an empty array and writes nothing.
Value GameService::placeBlockGarbage(std::int64_t gameuid, std::int64_t x, std::int64_t y,
                                     std::int64_t now) {
    // The search does not stop at a match, so if two rows name the same block the last one counts.
    // The -1 defaults keep a row without coordinates from matching a block at 0, 0.
    const RuleRow* info = nullptr;
    for (const RuleRow* r : rules_.rows("ExtendMapInfo"))
        if (RuleData::attrInt(*r, "iso_x", -1) == x && RuleData::attrInt(*r, "iso_y", -1) == y)
            info = r;
    Value extendInfo = Value::array();
    if (!info) return extendInfo;
    for (const auto& entry : splitText(RuleData::attr(*info, "info"), ',')) {
        auto parts = splitText(entry, '_');
        // An entry is itemid_x_y: "500_12_7" puts item "500" at (12, 7). Entries with any other
        // number of parts are skipped without a log line.
        if (parts.size() != 3) continue;
        ObjectRecord g;
        g.gameuid = gameuid;
        g.kind = "garbage";
        g.itemid = parts[0];
        g.iso_x = ruleInt(parts[1], -1);
        g.iso_y = ruleInt(parts[2], -1);
        g.updatetime = now;
        // Insert first: the dataid reported below exists only once the row has been written.
        std::int64_t id = store_.insertObject(g);
        extendInfo.push(Value::object({{"type", "garbage"},
                                       {"iso_x", num(g.iso_x)},
                                       {"iso_y", num(g.iso_y)},
                                       {"dataid", num(id)}}));
    }
    return extendInfo;
}

// c.player must already have its final gameuid, since the rows written here carry it. The player
// row itself is not saved here: the population added by starting buildings stays in c.player for
// the caller to store.
void GameService::createStartingState(Context& c) {
    PlayerRecord& p = c.player;
    std::vector<std::string> starters;  // the pets of the Init rows, in order
    for (const RuleRow* r : rules_.rows("Init")) {
        std::string type = RuleData::attr(*r, "type");
        std::string itemid = RuleData::attr(*r, "item_id");
        std::int64_t x = RuleData::attrInt(*r, "iso_x", -1), y = RuleData::attrInt(*r, "iso_y", -1);
        if (type == "building") {
            // Buildings take their own path because construction step, product and population come
            // from their Building row, not from the Init row.
            placeFinishedBuilding(p, itemid, x, y, c.now);
            continue;
        }
        if (type == "pet") {
            // Checked before the pet joins starters, so the formation can only name pets that have
            // a Pet row and also get an object below.
            if (!rules_.row("Pet", itemid)) {
                log::error("Init row " + RuleData::attr(*r, "id") + ": no Pet row " + itemid +
                           "; left out");
                continue;
            }
            // No continue here: the pet goes on to the shared insert below and so gets its object
            // as well.
            starters.push_back(itemid);
        }
        if (type != "road" && type != "wall" && type != "prop" && type != "pet") {
            log::error("Init row " + RuleData::attr(*r, "id") + ": unknown type \"" + type +
                       "\"; left out");
            continue;
        }
        ObjectRecord o;
        o.gameuid = p.gameuid;
        // Roads and walls share the single kind "road_wall", while props and pets keep their type
        // as kind.
        o.kind = type == "prop" || type == "pet" ? type : "road_wall";
        o.itemid = itemid;
        o.iso_x = x;
        o.iso_y = y;
        o.updatetime = c.now;
        store_.insertObject(o);
    }
    // addBlock ignores a block that is already there, but placeBlockGarbage inserts each time it
    // is called, so startBlocks must name each block once.
    for (const auto& [x, y] : settings_.startBlocks) {
        store_.addBlock(p.gameuid, x, y);
        placeBlockGarbage(p.gameuid, x, y, c.now);
    }
    // Queues 1 to 4 start with times and activatetime 0 and the current time as updatetime.
    for (std::int64_t q = 1; q <= 4; ++q) store_.saveTimeQueue(p.gameuid, {q, 0, 0, c.now});
    store_.saveRecord(p.gameuid, "gamble", defaultGamble());
    store_.saveRecord(p.gameuid, "zhenfa", Value::array({firstFormation(starters)}));
    store_.saveRecord(p.gameuid, "pve", CampaignProgress(rules_).start());
    // The tutorial's first gear: a weapon and an armour, worn by none.
    Value gear = Value::array();
    // These ids count within the equipment record, 1 and 2 here, and are unrelated to the dataid
    // of the objects table.
    std::int64_t dataid = 0;
    for (const char* itemid : {"811001", "812001"})
        gear.push(Value::object({{"dataid", num(++dataid)},
                                 {"itemid", itemid},
                                 {"petitemid", "0"},
                                 {"strengthen", 0},
                                 {"quality", 1}}));
    store_.saveRecord(p.gameuid, "equipment", gear);
}

// The first formation as default, the pets on the cells it uses in order.
Value GameService::firstFormation(const std::vector<std::string>& pets) const {
    // Builds a row of nine cells where "0" means empty. With position "1,4,7" and pets A and B, A
    // goes to cell 1 and B to cell 4, giving "0,A,0,0,B,0,0,0,0". Without any ZhenFa row the id is
    // 1 and the cells stay empty.
    auto formations = rules_.rows("ZhenFa");
    const RuleRow* first = formations.empty() ? nullptr : formations[0];
    std::vector<std::string> cells(9, "0");
    std::size_t next = 0;
    if (first)
        for (const std::string& cell : splitText(RuleData::attr(*first, "position"), ',')) {
            const std::int64_t i = ruleInt(cell, -1);
            // A cell outside 0 to 8 is passed over without using up a pet, and a cell listed twice
            // keeps its first pet.
            if (i >= 0 && i < 9 && next < pets.size() && cells[static_cast<std::size_t>(i)] == "0")
                cells[static_cast<std::size_t>(i)] = pets[next++];
        }
    if (next < pets.size())
        log::error("Starting pets: the first formation has no cell for " +
                   std::to_string(pets.size() - next) + " of them; they stand idle");
    std::string positions;
    for (const std::string& cell : cells) positions += (positions.empty() ? "" : ",") + cell;
    return Value::object(
        {{"zhenfaid", static_cast<int>(first ? RuleData::attrInt(*first, "id", 1) : 1)},
         {"status", 1},
         {"positioninfo", positions},
         {"level", 1}});
}

// Can be called repeatedly: once a player holds the neighbour's gameuid, nothing more is written.
void GameService::ensureNeighbour() {
    if (auto one = store_.player(kNeighbourGameuid)) {
        // A state from before the neighbour may hold its first player there.
        if (!one->uid.empty())
            log::info("Game state: game uid 1 is the player \"" + one->uid +
                      "\"; this state has no NPC neighbour");
        return;
    }
    // The player row is the only sign checked above, so it must be stored together with its
    // objects. A row committed alone would make later calls return early and leave the neighbour
    // without land.
    SqlTransaction tx(store_.db());
    std::int64_t t = now();
    PlayerRecord npc;
    npc.gameuid = kNeighbourGameuid;
    npc.uid = "";  // no log-in names him
    npc.uname = settings_.neighbourName;
    npc.authcode = newAuthcode();
    npc.coin = settings_.startCoin;
    npc.wood = settings_.startWood;
    npc.essence = settings_.startEssence;
    npc.points = settings_.startPoints;
    npc.level = levelOf(0);
    npc.power = maxEnergy(npc);
    npc.pwupdatetime = t;
    npc.createtime = t;
    // Inserted before the objects are made, then saved again below, because placing buildings
    // raises the population figures only in npc.
    store_.insertPlayer(npc);
    createNeighbourObjects(npc, t);
    store_.savePlayer(npc);
    tx.commit();
}

// The starting roads and walls, and one finished, producing building of each
// kind the shop sells, laid first-fit on the starting blocks.
void GameService::createNeighbourObjects(PlayerRecord& npc, std::int64_t now) {
    // Tiles no longer free: roads and walls first, then each building and pet with its margin.
    // Both placement loops below share it.
    std::set<std::pair<std::int64_t, std::int64_t>> taken;
    for (const RuleRow* r : rules_.rows("Init")) {
        std::string type = RuleData::attr(*r, "type");
        // Buildings, props and pets of the Init rows are not copied; his come from the shop rows
        // below.
        if (type != "road" && type != "wall") continue;
        ObjectRecord o;
        o.gameuid = npc.gameuid;
        o.kind = "road_wall";
        o.itemid = RuleData::attr(*r, "item_id");
        o.iso_x = RuleData::attrInt(*r, "iso_x", -1);
        o.iso_y = RuleData::attrInt(*r, "iso_y", -1);
        o.updatetime = now;
        store_.insertObject(o);
        taken.insert({o.iso_x, o.iso_y});
    }
    // Unlike a new player's blocks, these get no garbage, so only roads and walls limit the
    // placing.
    for (const auto& [x, y] : settings_.startBlocks) store_.addBlock(npc.gameuid, x, y);
    // A block covers its corner up to, but not including, corner plus blockSize: with corner 10
    // and size 5, tiles 10 to 14.
    auto opened = [this](std::int64_t x, std::int64_t y) {
        if (!onHome(x, y)) return false;
        for (const auto& [bx, by] : settings_.startBlocks)
            if (x >= bx && x < bx + settings_.blockSize && y >= by && y < by + settings_.blockSize)
                return true;
        return false;
    };
    // Each tile of the footprint must be on opened land and free, so a building may span two
    // adjoining start blocks.
    auto fits = [&](std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t l) {
        for (std::int64_t i = x; i < x + w; ++i)
            for (std::int64_t j = y; j < y + l; ++j)
                if (!opened(i, j) || taken.count({i, j})) return false;
        return true;
    };
    std::set<std::string> kinds;
    for (const RuleRow* shop : rules_.rows("ShopItem")) {
        if (RuleData::attr(*shop, "type") != "Building") continue;
        std::string itemid = RuleData::attr(*shop, "item_id");
        const RuleRow* b = rules_.row("Building", itemid);
        // A building sold in several shop rows is placed once. Kinds without a Building row are
        // dropped before they are noted.
        if (!b || !kinds.insert(itemid).second) continue;
        auto [w, l] = footprint(*b);
        bool placed = false;
        // x runs fastest, so the spot chosen has the lowest y and, within it, the lowest x.
        // Setting placed ends both loops.
        for (std::int64_t y = 0; y < settings_.homeSize && !placed; ++y)
            for (std::int64_t x = 0; x < settings_.homeSize && !placed; ++x) {
                if (!fits(x, y, w, l)) continue;
                // The margin counts against later placements only; existing roads may touch the
                // building. A 2 by 3 building at (4, 5) blocks x 3 to 6 and y 4 to 8, 20 tiles in
                // all.
                placeFinishedBuilding(npc, itemid, x, y, now);
                // keep a free tile around each building
                for (std::int64_t i = x - 1; i <= x + w; ++i)
                    for (std::int64_t j = y - 1; j <= y + l; ++j) taken.insert({i, j});
                placed = true;
            }
        if (!placed) log::error("NPC neighbour: no room for building " + itemid + "; left out");
    }
    // Three pets, the first kinds the shop sells, stand a tile apart on his
    // land and on his first formation.
    std::vector<std::string> pets;
    for (const RuleRow* shop : rules_.rows("ShopItem")) {
        const std::string itemid = RuleData::attr(*shop, "item_id");
        // Once enough pets stand, the remaining rows are merely skipped. Special pets, unknown ids
        // and kinds already chosen do not count towards the limit.
        if (pets.size() >= kNeighbourPets || RuleData::attr(*shop, "type") != "Pet" ||
            !rules_.row("Pet", itemid) || rules_.integer("Pet", itemid, "is_special", 0) != 0 ||
            std::find(pets.begin(), pets.end(), itemid) != pets.end())
            continue;
        bool placed = false;
        for (std::int64_t y = 0; y < settings_.homeSize && !placed; ++y)
            for (std::int64_t x = 0; x < settings_.homeSize && !placed; ++x) {
                if (!fits(x, y, 1, 1)) continue;
                ObjectRecord o;
                o.gameuid = npc.gameuid;
                o.kind = "pet";
                o.itemid = itemid;
                o.iso_x = x;
                o.iso_y = y;
                o.updatetime = now;
                store_.insertObject(o);
                for (std::int64_t i = x - 1; i <= x + 1; ++i)
                    for (std::int64_t j = y - 1; j <= y + 1; ++j) taken.insert({i, j});
                placed = true;
            }
        // Only pets that found a tile are listed, so the formation never names one without an
        // object.
        if (placed) pets.push_back(itemid);
    }
    store_.saveRecord(npc.gameuid, "zhenfa", Value::array({firstFormation(pets)}));
}

}  // namespace dvk::gateway
