/*
 * Works out from reward strings and server records what the login popups show: day states, gifts,
 * picture names and rewards already taken. The functions keep no state of their own. Missing
 * records and entries that cannot be read give a plain fallback instead of an error.
 */
#include "game/view/popup/activity/LoginRewardRules.h"

#include "game/model/player/ModelText.h"
#include "game/util/DateUtil.h"

namespace dvk::loginrules {

// With `loginday` 3 and `step` "1:1,2:0", day 1 is Claimed, day 2 Claimable, day 3 Claimable for
// want of an entry, and day 4 Ahead.
DayState dayState(int day, int loginday, const std::string& step) {
    if (day > loginday) return DayState::Ahead;
    // Single-digit days and states, as the server writes them.
    for (const std::string& entry : splitText(step, ',')) {
        if (entry.size() != 3 || entry[1] != ':') continue;
        if (entry[0] - '0' == day) return entry[2] != '0' ? DayState::Claimed : DayState::Claimable;
    }
    return DayState::Claimable;
}

std::vector<std::optional<Gift>> gifts(const std::string& reward) {
    std::vector<std::optional<Gift>> out;
    if (reward.empty()) return out;
    for (const std::string& entry : splitText(reward, ',')) {
        const auto fields = splitText(entry, ':');
        if (fields.size() < 3) {
            // An empty slot keeps the later gifts at their own day's position.
            out.emplace_back();
            continue;
        }
        Gift gift{fields[0], fields[1], fields[2], 1};
        if (gift.type == "Equipment") {
            // A count of "1_3" gives quality 3; without "_" the quality stays 1.
            const std::size_t under = gift.count.find('_');
            if (under != std::string::npos) gift.quality = textToInt(gift.count.substr(under + 1));
        }
        out.emplace_back(std::move(gift));
    }
    return out;
}

std::string giftPictureKey(const std::string& itemId) {
    if (itemId == "100003") return "essence2";
    if (itemId == "100001") return "coin2";
    if (itemId == "100000") return "points";
    return "";
}

bool levelTaken(const Value& dailyRecord, std::int32_t level) {
    if (!dailyRecord.isObject()) return false;
    const std::string list = dailyRecord["activity_reward"].toString();
    // A single level may arrive as a number, so 10 is accepted like "10".
    if (!dailyRecord["activity_reward"].isString() && !dailyRecord["activity_reward"].isNumber())
        return false;
    for (const std::string& entry : splitText(list, ','))
        if (!entry.empty() && textToInt(entry) == level) return true;
    return false;
}

bool claimedToday(const Value& dailyRecord, double nowMillis) {
    if (!dailyRecord.isObject()) return false;
    const double updated = dailyRecord["updatetime"].toNumber();
    // Written as a negation so that NaN is rejected too. The record is in seconds, hence the
    // factor 1000 below.
    if (!(updated > 0)) return false;
    return DateUtil::sameCalendarDay(updated * 1000, nowMillis);
}

}  // namespace dvk::loginrules
