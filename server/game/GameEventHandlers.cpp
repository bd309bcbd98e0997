// Quests, events, the chance games, friend help and the tutorial step.

#include <algorithm>
#include <optional>

#include "CampaignProgress.h"
#include "GameContext.h"
#include "runtime/Log.h"

namespace dvk::gateway {

// Handles player commands for quests, login gifts, gambling, horse races and the tutorial,
// starting with one that answers plain success. A handler checks the request against the rule
// tables in rules_, changes c.player or a named per-player record in store_, and returns a
// GameResult whose data goes to the client. Records are read whole, changed in memory and saved
// back whole, so a change made without a later saveRecord is lost. A Value object taken out of a
// record is shared with it, not copied. The quest handlers meet in questOffered and
// setQuestProgress, the gift handlers in payItemEntries, and the chance games draw from gameuid
// and a stored counter, without random numbers.
GameResult GameService::empty(Context&) {
    return GameResult{};
}

// The player's quest records are one small record "quests": by quest id,
// {questId, finished: 0 or 1, tasks: {taskId: progress}}.
Value GameService::questRecords(std::int64_t gameuid) {
    return store_.record(gameuid, "quests", Value::object());
}

// Decides whether a quest is open to the player. Progress updates and completion both pass through
// this test, so a finished quest takes no more progress and cannot pay its rewards again.
bool GameService::questOffered(const Value& records, const QuestRule& quest,
                               std::int64_t level) const {
    if (records[quest.id]["finished"].toInt32() != 0) return false;
    // An empty needQuest or "0" means no quest has to come first. Otherwise the named quest must
    // have a record with finished set, so having merely started it is not enough.
    if (!quest.needQuest.empty() && quest.needQuest != "0" &&
        records[quest.needQuest]["finished"].toInt32() == 0)
        return false;
    // The required level itself is enough: with requireLevel 5, a player of level 5 is offered the
    // quest and one of level 4 is not.
    return quest.requireLevel <= level;
}

// Writes one task's progress into the caller's records and returns false, with nothing changed,
// when the quest is unknown or not offered or has no such task. It does not save: the caller does
// that, which lets applyUpdateQuest make many changes with one write.
bool GameService::setQuestProgress(Context& c, Value& records, const std::string& questId,
                                   const std::string& taskId, std::int64_t progress) {
    const QuestRule* quest = rules_.quest(questId);
    if (!quest || !questOffered(records, *quest, c.player.level)) return false;
    auto task = std::find_if(quest->tasks.begin(), quest->tasks.end(),
                             [&](const QuestRule::Task& t) { return t.id == taskId; });
    if (task == quest->tasks.end()) return false;
    // The first progress on a quest creates its record. The presence of this record is what
    // userQuest and questComplete later take as the sign that the quest was started.
    Value record =
        records[questId].isObject()
            ? records[questId]
            : Value::object({{"questId", questId}, {"finished", 0}, {"tasks", Value::object()}});
    Value tasks = record["tasks"].isObject() ? record["tasks"] : Value::object();
    // The new value replaces the stored one and is not added to it. It is held between 0 and the
    // task's target: with complete 5, a progress of 9 is kept as 5 and -2 as 0. The inner max
    // keeps the upper bound from falling below the lower one, which std::clamp does not allow.
    tasks.set(taskId, num(std::clamp<std::int64_t>(progress, 0,
                                                   std::max<std::int64_t>(task->complete, 0))));
    record.set("tasks", tasks);
    records.set(questId, record);
    return true;
}

// Applies the quest changes that ride along with another request. Entries that are no objects or
// that setQuestProgress refuses are passed over without an error, whereas questUpdate reports the
// same refusal to the client.
void GameService::applyUpdateQuest(Context& c) {
    const Value& list = c.request.updateQuest;
    Value records = questRecords(c.player.gameuid);
    bool changed = false;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Value& r = list[i];
        if (!r.isObject()) continue;
        // Despite its name, is_complete carries a progress count and not a flag. The |= operator
        // does not short-circuit, so later entries are still applied once one has succeeded.
        changed |= setQuestProgress(c, records, r["questId"].toString(), r["taskId"].toString(),
                                    static_cast<std::int64_t>(r["is_complete"].toNumber()));
    }
    if (changed) store_.saveRecord(c.player.gameuid, "quests", records);
}

namespace {

// A parameter the request gives as a text or a number ("": absent).
std::string given(const Value& params, const char* key) {
    const Value& v = params[key];
    return v.isString() || v.isNumber() ? v.toString() : std::string();
}

// A record as the client reads it: tasks as a list.
Value clientQuestRecord(const Value& stored) {
    // Turns the stored map into the list form: tasks {"3": 2} becomes [{taskId: "3", is_complete:
    // 2}]. A record without a task map gives an empty list.
    Value tasks = Value::array();
    const Value& byId = stored["tasks"];
    if (byId.isObject())
        for (const auto& [key, progress] : byId.asObject())
            tasks.push(Value::object({{"taskId", key}, {"is_complete", progress}}));
    return Value::object({{"questId", stored["questId"]},
                          {"finished", stored["finished"].toInt32()},
                          {"tasks", tasks}});
}

// Reads a task's stored progress, taking 0 when there is no number, so a task never reported
// counts as not begun.
std::int64_t taskProgress(const Value& records, const std::string& questId,
                          const std::string& taskId) {
    const Value& v = records[questId]["tasks"][taskId];
    return v.isNumber() ? static_cast<std::int64_t>(v.toNumber()) : 0;
}

}  // namespace

GameResult GameService::userQuest(Context& c) {
    Value records = questRecords(c.player.gameuid);
    Value list = Value::array();
    // The walk goes over the rules and not over the records, so the list follows the rule order,
    // holds only quests already started or finished, and leaves out records whose quest has no
    // rule.
    for (const QuestRule& quest : rules_.quests())
        if (records[quest.id].isObject()) list.push(clientQuestRecord(records[quest.id]));
    GameResult r;
    r.data = Value::object(
        {{"quest", list}, {"tutorial", Value::object({{"stepid", num(c.player.tutorialStepid)}})}});
    return r;
}

GameResult GameService::questUpdate(Context& c) {
    const std::string questId = given(c.p, "questId");
    const std::string taskId = given(c.p, "taskId");
    if (questId.empty() || taskId.empty() || !c.p["complete"].isNumber())
        return GameResult::fail(kErrBadRequest, "quest/Update needs questId, taskId and complete");
    const QuestRule* quest = rules_.quest(questId);
    if (!quest) return GameResult::fail(kErrUnknownObject, "Unknown quest " + questId);
    Value records = questRecords(c.player.gameuid);
    // A quest already finished, one whose needed quest is open, one above the player's level and a
    // wrong task id all end in this one refusal, before anything is saved.
    if (!setQuestProgress(c, records, questId, taskId, c.integer("complete")))
        return GameResult::fail(kErrInvalidState,
                                "Quest " + questId + " is not offered or has no task " + taskId);
    store_.saveRecord(c.player.gameuid, "quests", records);
    GameResult r;
    r.data = Value::object({{"quest", Value::array({clientQuestRecord(records[questId])})}});
    return r;
}

// Closes a quest in a fixed order: check that it is offered, check its tasks, mark it finished,
// credit the rewards, save, then list what is now open. The refusals all come before the first
// change.
GameResult GameService::questComplete(Context& c) {
    const std::string questId = given(c.p, "questId");
    if (questId.empty()) return GameResult::fail(kErrBadRequest, "quest/Complete needs questId");
    const QuestRule* quest = rules_.quest(questId);
    if (!quest) return GameResult::fail(kErrUnknownObject, "Unknown quest " + questId);
    Value records = questRecords(c.player.gameuid);
    if (!questOffered(records, *quest, c.player.level))
        return GameResult::fail(kErrInvalidState, "Quest " + questId + " is not offered");
    // A task whose target is 0 passes without any stored progress, so a quest may be completed
    // that has no record yet. The record is then created below.
    for (const QuestRule::Task& task : quest->tasks)
        if (taskProgress(records, questId, task.id) < task.complete)
            return GameResult::fail(kErrInvalidState,
                                    "Quest " + questId + " has task " + task.id + " open");
    Value record = records[questId].isObject()
                       ? records[questId]
                       : Value::object({{"questId", questId}, {"tasks", Value::object()}});
    // Must be set before the offers are gathered further down, because questOffered looks at this
    // mark to open the quests that need this one.
    record.set("finished", 1);
    records.set(questId, record);
    // Only rewards of type "Item" are credited here; other types are passed over.
    for (const QuestRule::Reward& reward : quest->rewards)
        if (reward.type == "Item") credit(c, itemName(reward.id), reward.count);
    store_.saveRecord(c.player.gameuid, "quests", records);
    // The quest closed and those now offered (the next ones among them).
    Value list = Value::array({clientQuestRecord(record)});
    // Offered quests that already have a record are left out, since the reply adds only those not
    // yet started. The closed quest fails questOffered now, so it appears once, as the first
    // entry.
    for (const QuestRule& next : rules_.quests())
        if (questOffered(records, next, c.player.level) && !records[next.id].isObject())
            list.push(
                Value::object({{"questId", next.id}, {"finished", 0}, {"tasks", Value::array()}}));
    GameResult r;
    r.data = Value::object({{"questId", questId}, {"quest", list}});
    // Taken after the rewards are credited, so that the account sent back includes them.
    r.account = account(c.player);
    return r;
}

GameResult GameService::activity(Context& c) {
    GameResult r;
    // Reads the same "activity_" record that activityGiftBag writes, such as {got: 1} after the
    // newbie bag. An act without a record answers with an empty object.
    r.data =
        Value::object({{"activity", store_.record(c.player.gameuid, "activity_" + c.text("act"),
                                                  Value::object())}});
    return r;
}

namespace {

constexpr std::int64_t kLoginActivityDays = 5;

// Splits at each separator and keeps empty parts: "a,,b" gives "a", "" and "b", and "a," gives "a"
// and "". An empty text gives no parts at all, so callers can loop over a missing attribute
// without a special case.
std::vector<std::string> splitAt(const std::string& text, char separator) {
    std::vector<std::string> parts;
    if (text.empty()) return parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        // For the last part at is npos, and the huge length that results is cut by substr to the
        // end of the text.
        parts.push_back(text.substr(start, at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

// The claim state of days 1 to 5 ("0" or "1") from "1:1,2:0".
std::vector<std::string> loginStates(const std::string& step) {
    // Days missing from the text stay "0", unclaimed. The result has five entries whatever the
    // text holds, so callers may index it with any checked day minus 1.
    std::vector<std::string> states(kLoginActivityDays, "0");
    for (const std::string& entry : splitAt(step, ',')) {
        const auto fields = splitAt(entry, ':');
        // An entry that is not one character, a colon and a state is skipped. This also makes the
        // read of the single day digit below valid.
        if (fields.size() != 2 || fields[0].size() != 1) continue;
        const int day = fields[0][0] - '0';
        if (day >= 1 && day <= kLoginActivityDays) states[day - 1] = fields[1] == "0" ? "0" : "1";
    }
    return states;
}

// Writes the states back as text, for the days reached only: states 1,0,0,0,0 with loginday 2 give
// "1:1,2:0". The min keeps the index inside the five states.
std::string joinLoginStates(const std::vector<std::string>& states, std::int64_t loginday) {
    std::string step;
    for (std::int64_t day = 1; day <= std::min(loginday, kLoginActivityDays); ++day) {
        if (!step.empty()) step += ",";
        step += numText(day) + ":" + states[day - 1];
    }
    return step;
}

}  // namespace

// Returns the login activity's day and claim text, creating the record at day 1 on first use. With
// advance false an existing record is left as it is, which is how activityGiftBag makes sure there
// is one without moving the day.
Value GameService::loginActivity(Context& c, bool advance) {
    // Whole days since the epoch, so the day changes at midnight UTC.
    const std::int64_t today = c.now / 86400;
    Value stored = store_.record(c.player.gameuid, "loginactivity", Value());
    if (!stored.isObject()) {
        stored = Value::object({{"loginday", 1}, {"step", "1:0"}, {"day", num(today)}});
        store_.saveRecord(c.player.gameuid, "loginactivity", stored);
    } else if (advance && stored["day"].toInt32() < today) {
        // A later day moves the count by one however many days went by: loginday 2 stored on day
        // 20000 becomes 3 on day 20003. At 5 it stays there, with the claims kept.
        const std::int64_t loginday =
            std::min<std::int64_t>(stored["loginday"].toInt32() + 1, kLoginActivityDays);
        stored.set("loginday", num(loginday));
        // Reading the old text and writing it for the new day count keeps earlier claims and adds
        // the new day as unclaimed: "1:1,2:0" becomes "1:1,2:0,3:0".
        stored.set("step", joinLoginStates(loginStates(stored["step"].toString()), loginday));
        stored.set("day", num(today));
        store_.saveRecord(c.player.gameuid, "loginactivity", stored);
    }
    return Value::object({{"loginday", stored["loginday"]}, {"step", stored["step"]}});
}

// Credits a reward text of the form "Item:id:count,..." and returns what was paid, parted into
// account fields and package items. It does not check whether the reward was already claimed; the
// callers must do that first.
Value GameService::payItemEntries(Context& c, const std::string& entries) {
    Value accountDelta = Value::object();
    Value package = Value::array();
    for (const std::string& entry : splitAt(entries, ',')) {
        const auto fields = splitAt(entry, ':');
        const std::int64_t count = fields.size() == 3 ? ruleInt(fields[2], 0) : 0;
        if (fields.size() != 3 || fields[0] != "Item" || count <= 0 ||
            !rules_.row("Item", fields[1])) {
            // A malformed entry is logged and left out, while the entries around it are still
            // paid.
            log::error("gateway: reward entry \"" + entry + "\" is no item; not paid");
            continue;
        }
        const std::string name = itemName(fields[1]);
        credit(c, name, count);
        // Resources and energy are summed by name, so two entries of 10 and 5 for the same one
        // report 15. Other items get one package line for each entry.
        if (resourceField(c.player, name) || name == "energy")
            accountDelta.set(name, num(accountDelta[name].toInt32() + count));
        else
            package.push(Value::object({{"id", fields[1]}, {"count", num(count)}}));
    }
    return Value::object({{"Account", accountDelta}, {"Package", package}});
}

GameResult GameService::activityGiftBag(Context& c) {
    std::string act = c.text("act");
    GameResult r;
    Value record = store_.record(c.player.gameuid, "activity_" + act, Value::object());
    if (act == "loginactivity") {
        // Day `activityid` of the login activity: reached and not yet
        // claimed, it pays that entry of gift row 1 once.
        const Value& id = c.p["activityid"];
        const std::int64_t day = id.isNumber() ? c.integer("activityid") : 0;
        // Comparing the converted day with the sent number refuses fractions: 2.5 cannot pass as
        // day 2. The range check keeps day - 1 a valid index below.
        if (day < 1 || day > kLoginActivityDays || static_cast<double>(day) != id.toNumber())
            return GameResult::fail(kErrBadRequest,
                                    "ActivityGiftBag loginactivity needs a day from 1 to 5");
        // A player who claims before any login record was made gets one here, so that the read on
        // the next line finds day 1.
        loginActivity(c, false);
        Value activity = store_.record(c.player.gameuid, "loginactivity", Value::object());
        std::vector<std::string> states = loginStates(activity["step"].toString());
        if (day > activity["loginday"].toInt32())
            return GameResult::fail(kErrInvalidState, "Day " + numText(day) + " not reached");
        if (states[day - 1] != "0")
            return GameResult::fail(kErrInvalidState, "Day " + numText(day) + " already received");
        const RuleRow* row = rules_.row("ActivityGiftbag", "1");
        const std::vector<std::string> gifts =
            splitAt(row ? RuleData::attr(*row, "reward") : std::string(), ',');
        if (static_cast<std::size_t>(day) > gifts.size())
            return GameResult::fail(kErrUnknownObject, "No gift for day " + numText(day));
        // The claim is marked only after the day, the earlier claim and the gift row have been
        // checked, and the mark is saved before the gift is paid.
        states[day - 1] = "1";
        activity.set("step", joinLoginStates(states, activity["loginday"].toInt32()));
        store_.saveRecord(c.player.gameuid, "loginactivity", activity);
        r.data.set("reward", payItemEntries(c, gifts[day - 1]));
        r.data.set("loginactivity",
                   Value::object({{"loginday", activity["loginday"]}, {"step", activity["step"]}}));
    } else if (act == "xinshoulibao") {
        // The newbie bag: once, after its condition map is passed.
        const Value& id = c.p["activityid"];
        if (!id.isNumber() || c.integer("activityid") != 100 || id.toNumber() != 100)
            return GameResult::fail(kErrBadRequest,
                                    "ActivityGiftBag xinshoulibao needs activityid 100");
        const RuleRow* row = rules_.row("ActivityGiftbag", "100");
        if (!row) return GameResult::fail(kErrUnknownObject, "No newbie gift bag");
        const std::int64_t condition = ruleInt(RuleData::attr(*row, "conditionid"), 0);
        const Value progress =
            CampaignProgress(rules_).normalised(store_.record(c.player.gameuid, "pve", Value()));
        if (record["got"].toInt32() != 0)
            return GameResult::fail(kErrInvalidState, "The newbie gift bag is received already");
        // The progress must lie beyond the condition map: with conditionid 3, a nowmapindex of 3
        // is refused and 4 is accepted.
        if (progress["nowmapindex"].toInt32() <= condition)
            return GameResult::fail(kErrInvalidState,
                                    "Map " + numText(condition) + " is not passed yet");
        // Keeps only the entries that begin with "Item:", because payItemEntries would log an
        // error for each of the others.
        std::string items;
        for (const std::string& entry : splitAt(RuleData::attr(*row, "reward"), ','))
            if (entry.rfind("Item:", 0) == 0) items += (items.empty() ? "" : ",") + entry;
        r.data.set("reward", payItemEntries(c, items));
        record = Value::object({{"got", 1}});
        store_.saveRecord(c.player.gameuid, "activity_" + act, record);
        // A list that is only added to. The got check above lets the player through once, so this
        // handler adds id 100 a single time.
        Value ids = store_.record(c.player.gameuid, "activityids", Value::array());
        if (!ids.isArray()) ids = Value::array();
        ids.push(Value::object({{"activityid", 100}}));
        store_.saveRecord(c.player.gameuid, "activityids", ids);
    } else {
        return GameResult::fail(kErrBadRequest, "Unknown act " + act);
    }
    r.data.set("activity", record);
    return r;
}

// "daily" pays DailyReward row 1 once per UTC day, "level" an
// ActivityLevelReward row once when the level reaches it; the VIP acts are
// refused, as the gateway's players are no VIPs.
GameResult GameService::dailyLogin(Context& c) {
    const std::string act = c.text("act");
    Value record = store_.record(c.player.gameuid, "daily_record",
                                 Value::object({{"updatetime", 0}, {"activity_reward", ""}}));
    GameResult r;
    if (act == "vipdaily" || act == "vipbegginer")
        return GameResult::fail(kErrInvalidState, "Not a VIP");
    if (act == "daily") {
        const std::int64_t last = static_cast<std::int64_t>(record["updatetime"].toNumber());
        // Compares day numbers and not elapsed time, so a claim just before midnight UTC allows
        // the next one just after it. An updatetime of 0 stands for no claim yet.
        if (last > 0 && last / 86400 == c.now / 86400)
            return GameResult::fail(kErrInvalidState, "Already received today");
        const RuleRow* row = rules_.row("DailyReward", "1");
        record.set("updatetime", num(c.now));
        r.data.set("daily_reward",
                   payItemEntries(c, row ? RuleData::attr(*row, "reward") : std::string()));
    } else if (act == "level") {
        const Value& id = c.p["rewardId"];
        if (!id.isNumber() || static_cast<double>(c.integer("rewardId")) != id.toNumber())
            return GameResult::fail(kErrBadRequest, "DailyLogin level needs a rewardId");
        const RuleRow* row = rules_.row("ActivityLevelReward", numText(c.integer("rewardId")));
        if (!row)
            return GameResult::fail(kErrUnknownObject,
                                    "No level reward " + numText(c.integer("rewardId")));
        const std::int64_t level = ruleInt(RuleData::attr(*row, "level"), 0);
        if (c.player.level < level)
            return GameResult::fail(kErrInvalidState, "Level " + numText(level) + " not reached");
        const std::string taken = record["activity_reward"].toString();
        // The taken list holds levels, not reward ids, as in "5,10". Two reward rows with the same
        // level therefore share one claim.
        for (const std::string& entry : splitAt(taken, ','))
            if (ruleInt(entry, -1) == level)
                return GameResult::fail(kErrInvalidState,
                                        "Level " + numText(level) + " received already");
        record.set("activity_reward",
                   taken.empty() ? numText(level) : taken + "," + numText(level));
        r.data.set("reward", payItemEntries(c, RuleData::attr(*row, "reward")));
    } else {
        return GameResult::fail(kErrBadRequest, "Unknown act " + act);
    }
    // Reached only when a branch succeeded, since refusals return earlier. Both acts share this
    // record, so each one leaves the other's field in place.
    store_.saveRecord(c.player.gameuid, "daily_record", record);
    r.data.set("daily_record", record);
    return r;
}

// Answers with a success whose data carries error 1, and changes no state.
GameResult GameService::promotion(Context&) {
    GameResult r;
    r.data = Value::object({{"res", Value::object({{"error", 1}})}});
    return r;
}

namespace {

// A parameter that must be a whole number: nullopt for anything else.
std::optional<std::int64_t> wholeNumber(const Value& v) {
    if (!v.isNumber()) return std::nullopt;
    const double d = v.toNumber();
    // The range is tested first because casting a double beyond the integer range is undefined.
    // Written as a negated test it also refuses NaN, for which both comparisons are false. So 3.0
    // gives 3, while 3.5 gives nullopt.
    if (!(d >= -2147483648.0 && d <= 2147483647.0) ||
        d != static_cast<double>(static_cast<std::int64_t>(d)))
        return std::nullopt;
    return static_cast<std::int64_t>(d);
}

// The gamble counters are read back with toInt32, so they are capped here to stay within that
// range.
constexpr std::int64_t kInt32Max = 2147483647;

}  // namespace

// The exchange offers as the client reads them: every `GambleExchange` row
// in id order, `status` 1 once the player owns the offered pet.
Value GameService::gambleOffers(Context& c) {
    Value offers = Value::array();
    for (const RuleRow* row : rules_.rows("GambleExchange")) {
        const std::string exchange = RuleData::attr(*row, "exchange");
        const auto fields = splitAt(exchange, ':');
        // An offer text is split as "Pet:id". One that does not have two parts is listed with
        // status 0.
        const bool owned =
            fields.size() == 2 && store_.firstPetOfKind(c.player.gameuid, fields[1]).has_value();
        offers.push(Value::object({{"id", num(RuleData::attrInt(*row, "id"))},
                                   {"status", owned ? 1 : 0},
                                   {"exchange", exchange},
                                   {"cost", RuleData::attr(*row, "cost")}}));
    }
    return offers;
}

// Lists and plays the token gamble. The "gamble" act spends points for tokens kept in reward_num,
// and "exchange" spends those tokens on a pet. Both work on the player's stored list, so a gamble
// missing from it is refused even when it has a rule row.
GameResult GameService::gamble(Context& c) {
    std::string act = c.text("act");
    Value gambles = store_.record(c.player.gameuid, "gamble", Value::array());
    GameResult r;
    if (act == "getgamble") {
        r.data = Value::object({{"gamble", gambles}});
    } else if (act == "getexchage") {
        r.data = Value::object({{"gamble", gambles}, {"gambleexchange", gambleOffers(c)}});
    } else if (act == "gamble") {
        // One draw of one gamble: `gambleids` holds exactly its id.
        const Value& ids = c.p["gambleids"];
        const auto id = ids.isArray() && ids.size() == 1 ? wholeNumber(ids[0]) : std::nullopt;
        if (!id) return GameResult::fail(kErrBadRequest, "GambleGame gamble needs one gamble id");
        const RuleRow* row = rules_.row("GambleGame", numText(*id));
        // The list size serves as the mark for "not found" and is tested before the list is
        // indexed.
        std::size_t at = gambles.size();
        for (std::size_t k = 0; k < gambles.size(); ++k)
            if (gambles[k]["gambleid"].toString() == numText(*id)) at = k;
        if (!row || at == gambles.size())
            return GameResult::fail(kErrUnknownObject, "Unknown gamble " + numText(*id));
        Value g = gambles[at];  // shared: changing it changes the list
        const std::int64_t times = std::clamp<std::int64_t>(g["times"].toInt32(), 0, kInt32Max);
        // The price grows with the draws made and stops at max_cost. With cash_cost 2 and max_cost
        // 10, the first draw is free, the second costs 2, and from the sixth on each costs 10.
        const std::int64_t price =
            std::min(times * std::max<long long>(0, RuleData::attrInt(*row, "cash_cost")),
                     std::max<long long>(0, RuleData::attrInt(*row, "max_cost")));
        if (c.player.points < price) return GameResult::fail(kErrNotEnough, "Not enough points");
        c.player.points -= price;
        // The gateway's draw: the player's n-th draw (n = times) wins two
        // tokens when (gameuid + n) mod 100 is below the row's `chance`,
        // else one; the multiplier then counts one more.
        const std::int64_t won =
            (c.player.gameuid + times) % 100 < RuleData::attrInt(*row, "chance") ? 2 : 1;
        g.set("reward_num",
              num(std::min<std::int64_t>(std::max<std::int64_t>(0, g["reward_num"].toInt32()) + won,
                                         kInt32Max)));
        g.set("times", num(std::min(times + 1, kInt32Max)));
        store_.saveRecord(c.player.gameuid, "gamble", gambles);
        r.data = Value::object({{"gamble", gambles}, {"points", num(c.player.points)}});
    } else if (act == "exchange") {
        const auto id = wholeNumber(c.p["gambleexchangeid"]);
        if (!id) return GameResult::fail(kErrBadRequest, "GambleGame exchange needs an offer id");
        const RuleRow* row = rules_.row("GambleExchange", numText(*id));
        if (!row)
            return GameResult::fail(kErrUnknownObject, "Unknown exchange offer " + numText(*id));
        const auto offered = splitAt(RuleData::attr(*row, "exchange"), ':');
        const auto cost = splitAt(RuleData::attr(*row, "cost"), ':');
        // The cost reads "gambleid:count". A malformed cost gives -1, which the check below
        // refuses together with an unknown pet or token kind.
        const std::int64_t count = cost.size() == 2 ? ruleInt(cost[1], -1) : -1;
        std::size_t at = gambles.size();
        for (std::size_t k = 0; k < gambles.size(); ++k)
            if (cost.size() == 2 && gambles[k]["gambleid"].toString() == cost[0]) at = k;
        if (offered.size() != 2 || offered[0] != "Pet" || !rules_.row("Pet", offered[1]) ||
            count < 0 || at == gambles.size())
            return GameResult::fail(kErrUnknownObject, "Exchange offer " + numText(*id) +
                                                           " names no pet or token kind");
        // One pet of each kind can be had this way. The test comes before the tokens are taken, so
        // a refused exchange costs nothing.
        if (store_.firstPetOfKind(c.player.gameuid, offered[1]))
            return GameResult::fail(kErrInvalidState, "Pet " + offered[1] + " received already");
        Value g = gambles[at];  // shared: changing it changes the list
        const std::int64_t held = g["reward_num"].toInt32();
        if (held < count) return GameResult::fail(kErrNotEnough, "Not enough tokens");
        g.set("reward_num", num(held - count));
        store_.saveRecord(c.player.gameuid, "gamble", gambles);
        ObjectRecord o;
        o.gameuid = c.player.gameuid;
        o.kind = "pet";
        o.itemid = offered[1];
        o.updatetime = c.now;
        const std::int64_t dataid = store_.insertObject(o);
        // The offers are built after the pet is inserted, because gambleOffers asks the store for
        // owned pets and must show this one with status 1.
        r.data = Value::object(
            {{"gamble", gambles},
             {"reward",
              Value::object({{"Pet", Value::array({Value::object(
                                         {{"dataid", num(dataid)}, {"itemid", o.itemid}})})}})},
             {"gambleexchange", gambleOffers(c)}});
    } else {
        return GameResult::fail(kErrBadRequest, "Unknown act " + act);
    }
    return r;
}

namespace {

// The race rows' ids in ascending order.
std::vector<std::string> horseRewardIds(const RuleData& rules) {
    std::vector<std::string> ids;
    for (const RuleRow* row : rules.rows("HorseRacingReward"))
        ids.push_back(RuleData::attr(*row, "id"));
    return ids;
}

// Four reward ids, one for each rank, starting at row `draw` of the rows
// (round the list).
std::string horseRewardIdText(const std::vector<std::string>& ids, std::int64_t draw) {
    std::string out;
    if (ids.empty()) return out;
    for (std::size_t k = 0; k < 4; ++k) {
        if (k) out += ",";
        // The modulo wraps the window round the list: with six rows and draw 4 it takes rows 4, 5,
        // 0 and 1. With fewer than four rows, ids repeat.
        out += ids[static_cast<std::size_t>(draw + static_cast<std::int64_t>(k)) % ids.size()];
    }
    return out;
}

// A number whose eighth digit is `digit`: `base` with its hundreds digit
// replaced (base has ten digits, as a time in seconds does).
std::int64_t withEighthDigit(std::int64_t base, int digit) {
    // Raises short numbers to ten digits first, so the hundreds digit is the eighth. Then
    // 1700000123 with digit 5 becomes 1700000523, and 10000000 with digit 2 becomes 1000000200.
    if (base < 1000000000) base = 1000000000;
    return base - (base / 100 % 10) * 100 + digit * 100;
}

}  // namespace

// Buys tickets, changes the shown rewards or runs a race, by act; an empty act or "undefined" is
// the race. The counter races drives the result and draws drives the four rewards shown, so
// changing the rewards does not alter the rank of the next race.
GameResult GameService::horseRacing(Context& c) {
    Value info = store_.record(c.player.gameuid, "horse_race",
                               Value::object({{"horse_tickets", 0}, {"reward_ids", ""}}));
    const std::vector<std::string> ids = horseRewardIds(rules_);
    std::int64_t races = info["races"].toInt32();
    std::int64_t draws = info["draws"].toInt32();
    // Fills the rewards for a new player, so that any act, "get" included, shows four ids and the
    // race pays from the ids shown.
    if (info["reward_ids"].toString().empty()) info.set("reward_ids", horseRewardIdText(ids, draws));
    std::string act = c.text("act");
    GameResult r;
    Value reply = info;
    if (act == "buy") {
        if (c.player.points < 5) return GameResult::fail(kErrNotEnough, "Not enough points");
        c.player.points -= 5;
        info.set("horse_tickets", info["horse_tickets"].toInt32() + 1);
        reply = info;
    } else if (act == "change") {
        if (c.player.points < 1) return GameResult::fail(kErrNotEnough, "Not enough points");
        c.player.points -= 1;
        // Raising draws by one moves the window one row on, so three of the four ids stay, each
        // one rank higher up.
        info.set("draws", static_cast<int>(++draws));
        info.set("reward_ids", horseRewardIdText(ids, draws));
        reply = info;
    } else if (act.empty() || act == "undefined") {
        if (info["horse_tickets"].toInt32() <= 0)
            return GameResult::fail(kErrNotEnough, "No ticket");
        if (ids.empty()) return GameResult::fail(kErrUnknownObject, "No race rewards");
        // The documented draw: the player's n-th race (n from 0) finishes at
        // rank (gameuid + n) mod 4 + 1 on speed table (gameuid + n) mod 6.
        const std::int64_t seed = c.player.gameuid + races;
        const int rank = static_cast<int>(seed % 4) + 1;
        const int table = static_cast<int>(seed % 6);
        std::vector<std::string> shown;
        {
            std::string text = info["reward_ids"].toString();
            std::size_t from = 0;
            for (std::size_t at; (at = text.find(',', from)) != std::string::npos; from = at + 1)
                shown.push_back(text.substr(from, at - from));
            // The last part is added even when the text has no comma, so shown has at least one
            // entry and the size minus 1 below cannot wrap.
            shown.push_back(text.substr(from));
        }
        const std::string wonId = shown[std::min<std::size_t>(rank - 1, shown.size() - 1)];
        std::string wonText = rules_.text("HorseRacingReward", wonId, "reward");
        std::string type, item, count;
        {
            // The reward reads "type:item:count". If either colon is missing the three parts stay
            // empty, the amount becomes 0 and no item is credited.
            std::size_t a = wonText.find(':'), b = wonText.find(':', a + 1);
            if (a != std::string::npos && b != std::string::npos) {
                type = wonText.substr(0, a);
                item = wonText.substr(a + 1, b - a - 1);
                count = wonText.substr(b + 1);
            }
        }
        std::int64_t amount = ruleInt(count, 0);
        int tickets = info["horse_tickets"].toInt32() - 1;
        Value reward = Value::object();
        if (type == "HorseTicket") {
            reward.set("user_horse_race", Value::object({{"horse_tickets", num(amount)}}));
        } else if (amount > 0 && !item.empty()) {
            credit(c, item, amount);
            reward.set("Package", Value::array({Value::object({{"id", item}, {"count", num(amount)}})}));
        }
        Value need = Value::array();
        for (int k = 1; k <= 4; ++k) need.push(num(withEighthDigit(10000000, k + 1)));
        info.set("races", static_cast<int>(races + 1));
        info.set("draws", static_cast<int>(++draws));
        // The next rewards are set only after wonId was taken from the old list, so the race pays
        // from what the player had been shown.
        info.set("reward_ids", horseRewardIdText(ids, draws));
        // The reply's tickets leave out the won one: the client adds the
        // reward's tickets when its race ends.
        info.set("horse_tickets", tickets);
        // A clone is needed because info changes once more on the next line, and a shared reply
        // would change with it. With 3 tickets held and 2 won, the reply says 2 while the record
        // keeps 4.
        reply = info.clone();
        if (type == "HorseTicket") info.set("horse_tickets", num(tickets + amount));
        // The rank is carried in the eighth digit of the time: ranks 1 to 4 give digits 5 to 8.
        r.data = Value::object({{"time", num(withEighthDigit(now(), rank + 4))},
                                {"need_num", need},
                                {"random", table},
                                {"reward", reward}});
    } else if (act != "get") {
        return GameResult::fail(kErrBadRequest, "Unknown act " + act);
    }
    // Every accepted act saves, "get" too, which keeps rewards filled in above for the next
    // request.
    store_.saveRecord(c.player.gameuid, "horse_race", info);
    r.data.set("user_horse_race", reply);
    return r;
}

// Only checks that the friend exists and changes nothing. A text that is no number falls back to 0
// and is refused like an unknown id.
GameResult GameService::help(Context& c) {
    std::int64_t id = ruleInt(c.text("fgameuid"), 0);
    if (id <= 0 || !store_.player(id)) return GameResult::fail(kErrUnknownObject, "Unknown friend");
    return GameResult{};
}

// Sets the step that userQuest reports back as stepid. Only c.player is changed here; no record is
// written.
GameResult GameService::tutorial(Context& c) {
    c.player.tutorialStepid = c.integer("stepid");
    return GameResult{};
}

// Writes the client's action and message to the server log and leaves the game state alone.
GameResult GameService::reportEvent(Context& c) {
    log::info("Client event " + c.text("action") + ": " + c.text("msg"));
    return GameResult{};
}

}  // namespace dvk::gateway
