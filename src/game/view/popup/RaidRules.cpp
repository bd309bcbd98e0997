/*
 * Works out the raid rules that the popups show: entry needs, entries left, the cooldown and its
 * price, level locks and reward pictures. Text fields of a Raid are cut at commas and colons and
 * looked up through GameObjectManager; a bad entry leads to a log line or a skip, not an
 * exception. Nothing is kept here between calls, so results follow the records and the player of
 * the moment. Server times come in as milliseconds, while last_enter_time is in seconds.
 */
#include "game/view/popup/RaidRules.h"

#include <cmath>
#include <ctime>

#include "game/model/Item.h"
#include "game/model/Pet.h"
#include "game/model/Raid.h"
#include "game/model/RaidLevel.h"
#include "game/model/Skill.h"
#include "game/model/SpeedUp.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/util/AppConfig.h"
#include "game/util/DateUtil.h"
#include "game/util/GameLog.h"
#include "game/util/MapConfig.h"

namespace dvk::raidrules {

namespace {

// Keeps empty parts: "a,,b" gives three parts and "" gives one empty part, so callers test for
// empty text first.
std::vector<std::string> split(const std::string& text, char sep) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    while (true) {
        const std::size_t at = text.find(sep, from);
        parts.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) break;
        from = at + 1;
    }
    return parts;
}

// A whole number of one or more digits, or none.
std::optional<std::int32_t> wholeNumber(const std::string& text) {
    // Nine digits at most: 999999999 fits in 32 bits, while a number of ten digits might not.
    if (text.empty() || text.size() > 9) return std::nullopt;
    for (char c : text)
        if (c < '0' || c > '9') return std::nullopt;
    return static_cast<std::int32_t>(std::stol(text));
}

// The calendar date of a server time in the device's zone as one number, so
// the same day of the month in another month is another day.
std::int64_t calendarDay(double seconds) {
    return DateUtil::calendarDay(seconds * 1000);
}

std::string replaceSlot(std::string pattern, const std::string& key) {
    const std::size_t at = pattern.find('$');
    if (at != std::string::npos) pattern.replace(at, 1, key);
    return pattern;
}

}  // namespace

// An empty list means the raid needs nothing, while nullopt means the text is unreadable. One bad
// entry rejects the whole text, so a raid is not shown with part of its needs. "12:3" asks for 3
// of item 12; "12" and "12:x" are rejected.
std::optional<std::vector<EntryNeed>> enterNeeds(const Raid& raid) {
    std::vector<EntryNeed> needs;
    if (raid.enter_need.empty()) return needs;
    auto& db = GameObjectManager::getInstance();
    for (const std::string& entry : split(raid.enter_need, ',')) {
        const auto parts = split(entry, ':');
        const auto count = parts.size() == 2 ? wholeNumber(parts[1]) : std::nullopt;
        const Item* item = count ? db.getItemById(parts[0]) : nullptr;
        if (!item) {
            GameLog::printError("raid ", raid.id, ": bad entry need \"", entry,
                                "\" (an item id and a count are expected)");
            return std::nullopt;
        }
        needs.push_back({item, *count});
    }
    return needs;
}

std::int32_t held(const Item& item) {
    const Value entry = GameObjectManager::getInstance().getPackageItemById(Value(item.id));
    return entry.isObject() ? entry["count"].toInt32() : 0;
}

std::int32_t missing(const EntryNeed& need) {
    const std::int32_t have = held(*need.item);
    return have >= need.count ? 0 : need.count - have;
}

std::int32_t unitsPrice(const Item& item, std::int32_t units) {
    return units > 0 ? item.cashPriceFor(units) : 0;
}

int usedToday(const Value& info, double serverNowMs) {
    const double last = info["last_enter_time"].toNumber();
    // today_enter_count belongs to the day of the last entry, so it counts only while that day is
    // today: 3 entries made yesterday give 0.
    if (calendarDay(std::floor(serverNowMs / 1000)) != calendarDay(last)) return 0;
    return info["today_enter_count"].toInt32();
}

int entriesLeft(const Value& info, double serverNowMs) {
    return info["allow_enter_count"].toInt32() - usedToday(info, serverNowMs);
}

std::optional<double> cooldownEnd(const Value& info, double serverNowMs) {
    const double last = info["last_enter_time"].toNumber() * 1000;
    // A wait of exactly COOLDOWN_MS is over. The end is in milliseconds: a last entry at second
    // 1000 gives 1000000 + COOLDOWN_MS.
    if (serverNowMs - last < COOLDOWN_MS) return last + COOLDOWN_MS;
    return std::nullopt;
}

int finishByCash(std::int64_t seconds) {
    return finishByCash(seconds, GameObjectManager::getInstance().getSpeedUps());
}

// The price is one row's flat cost, not a sum. With rows of 60 s for 1, 300 s for 2 and 3600 s for
// 5, a wait of 200 s costs 2 and one of 5000 s costs the last row's 5. This relies on durations
// that rise in the order the index is walked.
int finishByCash(std::int64_t seconds, const RecordIndex<SpeedUp>& rows) {
    if (rows.empty()) {
        GameLog::printError("raid: no SpeedUp rows to price a cooldown; it costs nothing");
        return 0;
    }
    const SpeedUp* first = rows.find(1);
    if (!first) {
        GameLog::printError("raid: no SpeedUp row 1; the first row in id order prices short waits");
        first = rows.first();
    }
    if (seconds <= first->time_duration) return first->cash_cost;
    const SpeedUp* last = first;
    for (const auto& [id, row] : rows) {
        last = row;
        if (row->time_duration >= seconds) return row->cash_cost;
    }
    return last->cash_cost;
}

std::string lockText(const RaidLevel& level, const Player& player) {
    auto& db = GameObjectManager::getInstance();
    // Any one of three things opens the level: a place in the unlock list, no level requirement,
    // or a high enough player level. With unlock_level 10, a player of level 9 gets a text ending
    // in "10" and one of level 10 gets "".
    if (db.isInUnlockList(Value(std::to_string(level.id))) || level.unlock_level <= 0 ||
        player.level() >= level.unlock_level)
        return "";
    return AppConfig::text.getText("requiresLevel") + std::to_string(level.unlock_level);
}

std::vector<const RaidLevel*> levels(const Raid& raid) {
    std::vector<const RaidLevel*> out;
    const auto ids =
        raid.level_ids.empty() ? std::vector<std::string>{} : split(raid.level_ids, ',');
    // The result has three places, with null for a missing level so that the others keep their
    // panel: "7,8" gives two lookups and a null, and a fourth id is ignored.
    for (std::size_t i = 0; i < 3; ++i) {
        const RaidLevel* level =
            i < ids.size() ? GameObjectManager::getInstance().getRaidLevelById(ids[i]) : nullptr;
        if (!level)
            GameLog::printError("raid ", raid.id, ": level ", i + 1,
                                i < ids.size() ? " names no RaidLevel \"" + ids[i] + "\""
                                               : std::string(" is not listed"),
                                "; shown locked");
        out.push_back(level);
    }
    return out;
}

std::vector<std::string> rewardPictures(const Raid& raid) {
    std::vector<std::string> out;
    if (raid.reward.empty()) return out;
    auto& db = GameObjectManager::getInstance();
    const MapConfig& config = MapConfig::getInstance();
    for (const std::string& entry : split(raid.reward, ',')) {
        const auto parts = split(entry, ':');
        if (parts.size() < 2) continue;
        const std::string& kind = parts[0];
        if (kind != "Item" && kind != "Pet" && kind != "Skill") continue;
        std::string url;
        if (kind == "Item") {
            if (const Item* item = db.getItemById(parts[1])) {
                std::string key = item->type();
                // "gem0" takes the player's selfore as its key, and "gem1" to "gem4" take entries
                // 0 to 3 of getUnselfOre(), so "gem3" uses others[2]. The index is checked because
                // that list may be shorter.
                if (key == "gem0") {
                    key = db.activePlayer() ? db.activePlayer()->selfore : "";
                } else if (key.size() == 4 && key.rfind("gem", 0) == 0 && key[3] >= '1' &&
                           key[3] <= '4') {
                    const auto others = db.getUnselfOre();
                    const std::size_t at = static_cast<std::size_t>(key[3] - '1');
                    key = at < others.size() ? others[at] : "";
                }
                url = replaceSlot(config.gift_assets_url(), key);
            }
        } else if (kind == "Pet") {
            if (const Pet* pet = db.getPetById(parts[1]))
                url = replaceSlot(config.getValue("petIcon_assets_url"), pet->base_cache_key);
        } else if (const Skill* skill = db.getSkillById(parts[1])) {
            url = replaceSlot(config.skill_assect_url(), skill->base_cache_key);
        }
        if (url.empty()) {
            GameLog::printError("raid ", raid.id, ": reward \"", entry,
                                "\" names no row; no picture");
            continue;
        }
        out.push_back(url);
    }
    return out;
}

void copyMembers(const Value& from, Value& record) {
    if (!from.isObject() || !record.isObject()) return;
    // Members that the source lacks keep their value in the record.
    for (const auto& [key, value] : from.asObject()) record.set(key, value);
}

}  // namespace dvk::raidrules
