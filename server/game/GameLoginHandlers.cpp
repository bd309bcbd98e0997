// Log-in and state loading: a new identity becomes a new player.

#include <random>

#include "ArenaReward.h"
#include "CampaignProgress.h"
#include "GameContext.h"

namespace dvk::gateway {

// Both ends of the range are included, so the code has six digits and never a leading zero. login
// stores it with a new player and sends the stored code back at each later log-in.
std::int64_t newAuthcode() {
    std::random_device rd;
    std::uniform_int_distribution<std::int64_t> dist(100000, 999999);
    return dist(rd);
}

// Counts characters, not bytes, so the cut never falls inside a well-formed UTF-8 character: a
// two-byte letter counts once and is kept or dropped whole. A name within the limit comes back
// unchanged, and an empty one stays empty.
std::string boundedName(const std::string& name) {
    std::size_t chars = 0, end = 0;
    while (end < name.size() && chars < kMaxNameCharacters) {
        // step over one UTF-8 character (continuation bytes are 10xxxxxx)
        ++end;
        while (end < name.size() && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) ++end;
        ++chars;
    }
    return name.substr(0, end);
}

GameResult GameService::login(Context& c) {
    const std::string& uid = c.request.uid;
    if (uid.empty()) return GameResult::fail(kErrBadRequest, "No user id");
    bool isNew = false;
    auto existing = store_.playerByUid(uid);
    if (existing) {
        c.player = *existing;
        // Only a player read from the store sets this. It holds the record as loaded, beside the
        // c.player copy that handlers change.
        c.stored = existing;
    } else {
        PlayerRecord p;
        p.uid = uid;
        p.uname = boundedName(c.text("snsname"));
        // Tested after the cut, so a name that is missing, empty or the literal text "undefined"
        // ends as the same default.
        if (p.uname.empty() || p.uname == "undefined") p.uname = "player";
        p.authcode = newAuthcode();
        p.coin = settings_.startCoin;
        p.wood = settings_.startWood;
        p.essence = settings_.startEssence;
        p.points = settings_.startPoints;
        p.exp = 0;
        // The level is derived from the experience rather than left at 0, because raiseLevel reads
        // a level below 1 as an unset record.
        p.level = levelOf(0);
        // maxEnergy is given the record itself, so whatever it reads from it must be filled in
        // above this line.
        p.power = maxEnergy(p);
        p.pwupdatetime = c.now;
        p.createtime = c.now;
        p.tutorialStepid = settings_.newPlayerTutorialStep;
        // The store hands out the gameuid. createStartingState receives only the context, so the
        // id must be in the record, and the record in c.player, before that call.
        p.gameuid = store_.insertPlayer(p);
        c.player = p;
        createStartingState(c);
        isNew = true;
    }
    c.hasPlayer = true;
    GameResult r;
    r.data =
        Value::object({{"authcode", num(c.player.authcode)},
                       {"is_access", 0},
                       {"gameuid", numText(c.player.gameuid)},
                       {"isnew", isNew ? 1 : 0},
                       {"version", Value::object({{"code", settings_.version}, {"info", ""}})}});
    return r;
}

// Roads and walls are stored under the one kind "road_wall" (see buyBuilding) and told apart here
// by item id. A player who owns none gets two empty arrays.
GameResult GameService::loadWallRoad(Context& c) {
    Value road = Value::array(), wall = Value::array();
    for (const auto& o : store_.objects(c.player.gameuid, "road_wall")) {
        Value entry = Value::object(
            {{"iso_x", num(o.iso_x)}, {"iso_y", num(o.iso_y)}, {"dataid", num(o.dataid)}});
        if (isRoad(o.itemid))
            road.push(entry);
        else if (isWall(o.itemid))
            wall.push(entry);
    }
    GameResult r;
    r.data = Value::object({{"road", road}, {"wall", wall}});
    return r;
}

GameResult GameService::loadGame(Context& c) {
    GameResult r;
    r.data = playerObject(c.player);
    r.data.set("raidInfo", raidInfos(c));
    r.account = account(c.player);
    return r;
}

GameResult GameService::loadNecessary(Context& c) {
    std::int64_t g = c.player.gameuid;
    // Each record is read with a fallback value, so a player who has not saved one yet still gets
    // an empty list, object or text in the reply.
    Value unlocks = store_.record(g, "unlock_item_list", Value::array());
    Value techs = store_.record(g, "tech", Value::object());
    std::string activate;
    if (techs.isObject())
        for (const auto& [id, level] : techs.asObject()) {
            // The comma goes before each entry but the first: tech 3 at level 2 and tech 10 at
            // level 1 give "3:2,10:1". No techs give the empty text.
            if (!activate.empty()) activate += ",";
            activate += id + ":" + level.toString();
        }
    GameResult r;
    r.data = Value::object({
        {"package",
         store_.record(g, "package",
                       Value::object({{"item", Value::array()}, {"skill", Value::array()}}))},
        {"pve", CampaignProgress(rules_).normalised(store_.record(g, "pve", Value()))},
        {"mail_has_sent", Value::array()},
        {"zhenfa", store_.record(g, "zhenfa", Value::array())},
        {"unlock_item_list", unlocks},
        {"equipment", store_.record(g, "equipment", Value::array())},
        {"userTechs", Value::object({{"activate", activate}})},
        {"activityids", store_.record(g, "activityids", Value::array())},
        {"loginactivity", loginActivity(c, true)},
        {"unlockpets", store_.record(g, "unlockpets", Value(""))},
    });
    // An unclaimed arena reward goes out once, already credited.
    Value arena = store_.record(g, kArenaRewardRecord, Value());
    // Status 0 marks a reward not yet paid. Without a record the fallback is no object, so the
    // block is skipped.
    if (arena.isObject() && arena["status"].toInt32() == 0) {
        const std::string field = arena["field"].toString();
        const std::int64_t count = static_cast<std::int64_t>(arena["count"].toNumber());
        Value account = Value::object();
        // A reward with no field or no positive count credits nothing, yet it is still marked and
        // reported, with an empty Account.
        if (!field.empty() && count > 0) {
            credit(c, field, count);
            account.set(field, num(count));
        }
        // Saving status 1 stops the next load from crediting the reward again. The reply below
        // still says status 0, since this is the load that pays it out.
        arena.set("status", 1);
        store_.saveRecord(g, kArenaRewardRecord, arena);
        r.data.set("userArenaReward",
                   Value::object({{"data", Value::object({{"rank", arena["rank"]},
                                                          {"gameuid", numText(g)},
                                                          {"status", 0}})},
                                  {"reward_res", Value::object({{"Account", account}})}}));
    }
    return r;
}

GameResult GameService::friendInfo(Context& c) {
    // Text that gives no positive number never reaches the store and is answered like an unknown
    // player.
    std::int64_t id = ruleInt(c.text("fgameuid"), 0);
    auto friendPlayer = id > 0 ? store_.player(id) : std::nullopt;
    if (!friendPlayer) return GameResult::fail(kErrUnknownObject, "Unknown friend");
    GameResult r;
    r.data = playerObject(*friendPlayer);
    // A visit never hands out the friend's log-in id: his record's uid is
    // the empty text, which no log-in accepts.
    r.data.set("uid", "");
    return r;
}

}  // namespace dvk::gateway
