// The raids: one entry record per raid the player's level unlocked (3
// entries a day, counted by calendar day in the gateway's time zone, with a
// 3-hour cooldown after each entry), ending the cooldown for its SpeedUp
// price and buying one more entry.

#include <algorithm>
#include <ctime>

#include "GameContext.h"

namespace dvk::gateway {

namespace {

constexpr std::int64_t kRaidEntriesPerDay = 3;
constexpr std::int64_t kCooldownSeconds = 3 * 3600;
constexpr std::int64_t kMoreCountPrice = 5;

std::int64_t calendarDay(std::int64_t seconds) {
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    localtime_r(&t, &tm);
    return (tm.tm_year + 1900) * 10000LL + (tm.tm_mon + 1) * 100LL + tm.tm_mday;
}

// The calendar day the stored counts belong to. The client reads it from
// `last_enter_time`, which "fightnow" moves back; the gateway keeps it apart
// so that moving it into yesterday does not give the day's entries back.
constexpr const char* kCountDay = "count_day";

std::int64_t countDay(const Value& info) {
    if (info.has(kCountDay)) return static_cast<std::int64_t>(info[kCountDay].toNumber());
    return calendarDay(info["last_enter_time"].toInt32());
}

// The record as the client reads it: without the gateway's own day.
Value wireRecord(const Value& info) {
    Value out = Value::object();
    for (const auto& [key, value] : info.asObject())
        if (key != kCountDay) out.set(key, value);
    return out;
}

std::string recordName(std::int64_t raidId) {
    return "raid_" + numText(raidId);
}

// The price of ending a wait of `seconds`: row 1 for short waits, else the
// first row (ascending id) long enough, else the last one.
std::int64_t speedUpPrice(const RuleData& rules, std::int64_t seconds) {
    std::vector<const RuleRow*> rows = rules.rows("SpeedUp");
    std::sort(rows.begin(), rows.end(), [](const RuleRow* a, const RuleRow* b) {
        return RuleData::attrInt(*a, "id") < RuleData::attrInt(*b, "id");
    });
    if (rows.empty()) return 0;
    const RuleRow* price = rows.back();
    for (const RuleRow* r : rows)
        if (RuleData::attrInt(*r, "time_duration") >= seconds) {
            price = r;
            break;
        }
    return RuleData::attrInt(*price, "cash_cost");
}

}  // namespace

Value GameService::raidRecord(std::int64_t gameuid, std::int64_t raidId, std::int64_t now) {
    Value info = store_.record(gameuid, recordName(raidId), Value());
    const std::int64_t today = calendarDay(now);
    if (!info.isObject() || countDay(info) != today) {
        const std::int64_t last = info.isObject() ? info["last_enter_time"].toInt32() : 0;
        info = Value::object({{"raid_id", num(raidId)},
                              {"allow_enter_count", num(kRaidEntriesPerDay)},
                              {"today_enter_count", 0},
                              {"last_enter_time", num(last)},
                              {kCountDay, num(today)}});
    }
    return info;
}

Value GameService::raidInfos(const Context& c) {
    Value list = Value::array();
    std::vector<const RuleRow*> raids = rules_.rows("Raid");
    std::sort(raids.begin(), raids.end(), [](const RuleRow* a, const RuleRow* b) {
        return RuleData::attrInt(*a, "id") < RuleData::attrInt(*b, "id");
    });
    for (const RuleRow* raid : raids)
        if (c.player.level >= RuleData::attrInt(*raid, "unlock_level"))
            list.push(
                wireRecord(raidRecord(c.player.gameuid, RuleData::attrInt(*raid, "id"), c.now)));
    return list;
}

GameResult GameService::fightByCashRaid(Context& c) {
    const std::string act = c.text("act");
    if (act != "fightnow" && act != "morecount")
        return GameResult::fail(kErrBadRequest, "Unknown act " + act);
    const Value& idParam = c.p["raid_id"];
    const std::int64_t raidId = idParam.isNumber() || idParam.isString() ? c.integer("raid_id") : 0;
    const RuleRow* raid = raidId > 0 ? rules_.row("Raid", numText(raidId)) : nullptr;
    if (!raid) return GameResult::fail(kErrUnknownObject, "Unknown raid");
    if (c.player.level < RuleData::attrInt(*raid, "unlock_level"))
        return GameResult::fail(kErrInvalidState, "Raid not open at this level");
    Value info = raidRecord(c.player.gameuid, raidId, c.now);
    std::int64_t price = kMoreCountPrice;
    if (act == "fightnow") {
        const std::int64_t left = info["last_enter_time"].toInt32() + kCooldownSeconds - c.now;
        if (left <= 0) return GameResult::fail(kErrInvalidState, "No cooldown running");
        price = speedUpPrice(rules_, left);
    }
    if (c.player.points < price) return GameResult::fail(kErrNotEnough, "Not enough points");
    if (act == "fightnow") {
        // The cooldown runs from the last entry: moving it back ends the wait.
        const std::int64_t moved = c.now - kCooldownSeconds;
        if (calendarDay(moved) != calendarDay(c.now)) {
            // Before 03:00 the last entry now reads as yesterday's, so the
            // client counts none used today: the used entries leave the
            // allowance instead, and the entries left stay as they were.
            info.set("allow_enter_count", num(info["allow_enter_count"].toInt32() -
                                              info["today_enter_count"].toInt32()));
            info.set("today_enter_count", 0);
        }
        info.set("last_enter_time", num(moved));
    } else
        info.set("allow_enter_count", num(info["allow_enter_count"].toInt32() + 1));
    info.set(kCountDay, num(calendarDay(c.now)));
    store_.saveRecord(c.player.gameuid, recordName(raidId), info);
    c.player.points -= price;
    GameResult r;
    r.data = Value::object({{"raidInfo", wireRecord(info)}});
    return r;
}

}  // namespace dvk::gateway
