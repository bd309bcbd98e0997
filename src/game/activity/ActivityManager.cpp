/*
 * Runs the listed activities in turn, with finish as the link between them: it removes an entry
 * and calls start, which runs the routine now at the front. The horse race finishes when its reply
 * arrives, and the ranking notice finishes by itself when it opens no screen. A routine that does
 * not call finish leaves its entry at the front until finish is called from elsewhere.
 */
#include "game/activity/ActivityManager.h"

#include <algorithm>

#include "game/business/ActivityCommands.h"
#include "game/business/GambleCommand.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/util/DateUtil.h"
#include "game/util/GameLog.h"
#include "so/GameShareObjectStorage.h"

namespace dvk {

void ActivityManager::addEntry(std::string actName, std::function<void()> startFunction) {
    list_.push_back({std::move(actName), std::move(startFunction)});
}

// An unknown name is turned away because an entry without a routine would do nothing at the front
// and hold up those behind it.
void ActivityManager::addActivity(const std::string& actName) {
    std::function<void()> routine;
    if (actName == HORSE_RACE)
        routine = [this] { horseRace(); };
    else if (actName == ACTIVITY_RANK)
        routine = [this] { activityRank(); };
    else if (actName == PROMOTION)
        routine = [this] { promotion(); };
    else if (actName == DAILY_LOGIN)
        routine = [this] { dailyLogin(); };
    else
        return GameLog::printError("activities: no routine named \"", actName, "\"; not listed");
    addEntry(actName, std::move(routine));
}

void ActivityManager::start() {
    if (list_.empty()) return;
    // A copy: the routine may finish at once and so change the list.
    const std::function<void()> run = list_.front().startFunction;
    if (run) run();
}

// The entry keeps its place in the list, whatever its position; only finish removes it.
bool ActivityManager::doAction(const std::string& actName) {
    auto it = std::find_if(list_.begin(), list_.end(),
                           [&](const Entry& e) { return e.actName == actName; });
    if (it == list_.end()) return false;
    const std::function<void()> run = it->startFunction;
    if (run) run();
    return true;
}

void ActivityManager::finish(const std::string& actName) {
    auto it = std::find_if(list_.begin(), list_.end(),
                           [&](const Entry& e) { return e.actName == actName; });
    // Without this return, a repeated finish would run the front routine a second time.
    if (it == list_.end()) return;
    list_.erase(it);
    start();
}

void ActivityManager::horseRace() {
    std::make_shared<HorseRacingCommand>("get", [this](const Value& reply) {
        onHorseRaceState(reply);
    })->execute();
}

void ActivityManager::onHorseRaceState(const Value& reply) {
    // The player's login fields are updated before the race screen opens, so it can already read
    // the new values.
    if (Player* p = GameObjectManager::getInstance().activePlayer()) {
        p->lastlogintime = reply["lastlogintime"].toInt32();
        p->loginday = reply["loginday"].toInt32();
    }
    if (reply.has("has_popup")) {
        if (screens_.openHorseRace)
            screens_.openHorseRace(reply);
        else
            GameLog::printError("activities: no race screen to open");
    }
    // The next activity does not wait for the race screen to close.
    finish(HORSE_RACE);
}

void ActivityManager::activityRank() {
    GameShareObjectStorage& store = GameShareObjectStorage::getInstance();
    const Value stored = store.get(RANK_SHOWN_KEY);
    const double shown = stored.isNullish() ? 0 : stored.toNumber();
    const double now = DateUtil::getDatabaseMillisForRightNow();
    // Nothing stored, 0 or a damaged value: never shown.
    const bool never = !(shown > 0) && !(shown < 0);
    // NaN fails both comparisons above, so a damaged value counts as never shown and does not
    // reach the calendar check.
    if (!never && DateUtil::sameCalendarDay(shown, now)) return finish(ACTIVITY_RANK);
    // Marked before the screen opens: running the routine again on the same day finishes at once.
    store.add(RANK_SHOWN_KEY, Value(now));
    if (screens_.openActivityRank) {
        screens_.openActivityRank();
    } else {
        GameLog::printError("activities: no ranking notice to open");
        // With no screen to report back, the entry has to finish here or the list would stop.
        finish(ACTIVITY_RANK);
    }
}

void ActivityManager::promotion() {
    std::make_shared<PromotionAPICommand>()->execute();
}

}  // namespace dvk
