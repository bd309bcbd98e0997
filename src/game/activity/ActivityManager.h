#pragma once
// The activity sequencer: named start-of-game activities run one after the
// other. An entry's routine starts when it becomes the first of the list;
// the activity reports `finish` with its name when it is done (or shows
// nothing), which removes the entry and starts the next one. The list is
// empty when the sequencer is made; whoever starts the game registers the
// entries it wants and calls `start`.
//
// The routines the screens report back by name: "horseRace" asks the server
// for the race state and opens the race screen when told to; "activityRank"
// shows the arena-ranking notice at most once a calendar day; "promotion"
// asks the server for the welcome reward; "dailyLogin" does nothing.

#include <functional>
#include <string>
#include <vector>

#include "game/util/Singleton.h"
#include "runtime/EventDispatcher.h"
#include "runtime/Value.h"

namespace dvk {

class ActivityManager : public Singleton<ActivityManager>, public EventDispatcher {
public:
    static constexpr const char* kClassName = "dvk::ActivityManager";
    static constexpr const char* HORSE_RACE = "horseRace";
    static constexpr const char* ACTIVITY_RANK = "activityRank";
    static constexpr const char* PROMOTION = "promotion";
    static constexpr const char* DAILY_LOGIN = "dailyLogin";
    // The local store's key of the server time the ranking notice was last
    // shown at.
    static constexpr const char* RANK_SHOWN_KEY = "ActivityRankPopup";

    struct Entry {
        std::string actName;
        std::function<void()> startFunction;
    };

    // The screens the routines queue, made above this layer by the program.
    struct Screens {
        std::function<void(const Value& reply)> openHorseRace;
        std::function<void()> openActivityRank;
    };

    explicit ActivityManager(Guard g) : Singleton(g) {}

    void setScreens(Screens screens) { screens_ = std::move(screens); }

    // Appends an entry with its own routine, or one of the named routines
    // below by its name (an unknown name is logged and not listed).
    void addEntry(std::string actName, std::function<void()> startFunction);
    void addActivity(const std::string& actName);

    // Runs the first entry's routine (nothing while the list is empty).
    void start();
    // Runs the first entry of that name; false when there is none.
    bool doAction(const std::string& actName);
    // Removes the first entry of that name and, when one went and others
    // remain, starts the new first one. Names not listed change nothing.
    void finish(const std::string& actName);

    // The named routines.
    void horseRace();
    void activityRank();
    void promotion();
    void dailyLogin() {}

    const std::vector<Entry>& entries() const { return list_; }

private:
    void onHorseRaceState(const Value& reply);

    std::vector<Entry> list_;
    Screens screens_;
};

}  // namespace dvk
