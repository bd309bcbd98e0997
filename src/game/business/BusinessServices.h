#pragma once
// What the commands ask of the game around them: popups and the busy screen,
// the world switches, the home-map controller and its map, the HUD, the
// quests and tutorial, cursors, analytics and the social bridge. Each hook
// starts unset and an unset hook does nothing (or answers a neutral value),
// so commands run headless; the program installs the real ones at start and
// tests install recording fakes.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/business/MapObjectRef.h"
#include "iso/GridPoint.h"
#include "runtime/Value.h"

namespace dvk {

class PlayerPet;

struct BusinessServices {
    // --- Texts -----------------------------------------------------------
    // The text of a key; unset: the text store.
    std::function<std::string(const std::string&)> text;

    // --- Popups and the busy screen ---------------------------------------
    std::function<void(const std::string& message, std::function<void()> onOk)> showConfirm;
    std::function<void(const std::string& text)> showServerErrorPopup;
    std::function<void()> closeAllPopups;  // each as its close button would
    std::function<void(const Value& userArenaReward)> queueArenaRankReward;
    std::function<void(const Value& res)> queuePromotion;
    std::function<void()> showLoadingScreen;
    std::function<void()> hideLoadingScreen;
    // The barred-client warning on the cursor layer.
    std::function<void(const std::string& text)> showAccessWarning;

    // --- Game root and world switches -------------------------------------
    std::function<bool()> isStartupComplete;
    std::function<void()> exitBattleWorld;
    std::function<void(const std::string& areaState, const std::string& hudState)> enterMapWorld;

    // --- Home-map controller ----------------------------------------------
    std::function<void()> goHome;
    std::function<void()> initQuest;
    std::function<std::string()> controllerState;  // "HOME", "NEIGHBOR", "INVADE", ...

    // --- The shown map ------------------------------------------------------
    std::function<std::vector<MapObjectRefPtr>()> roadViews;
    std::function<std::vector<MapObjectRefPtr>()> wallViews;
    std::function<void(MapObjectRef&)> pushContainDataid;
    std::function<void(int dataid, MapObjectRef&)> putPropLookup;
    std::function<void(int dataid, MapObjectRef&)> putGarbageLookup;
    std::function<MapObjectRefPtr(int x, int y)> tileOwner;
    std::function<GridPoint(int width, int length)> idleGridPoint;
    std::function<MapObjectRefPtr(std::shared_ptr<PlayerPet>)> createPetView;
    std::function<void(MapObjectRefPtr)> addObject;
    std::function<void(MapObjectRefPtr pet)> onPetMove;  // placement without a building
    std::function<void(GridPoint origin)> clearPlayerExpansionMapLayout;
    std::function<void(bool)> markRoadSceneDirty;

    // --- HUD ----------------------------------------------------------------
    std::function<std::string()> hudState;
    std::function<void(const std::string&)> setHudState;
    std::function<void()> showPveTime;
    std::function<void()> updatePveCover;
    std::function<void(int activityId)> closeActive;
    std::function<void(const std::string& skin, const std::string& icon)> changeActivityIconSkin;
    std::function<void()> refreshActivityIcon;

    // --- Quests and tutorial -------------------------------------------------
    std::function<Value(const std::string& action, const std::string& item, bool flag,
                        std::int32_t count, bool report)>
        updateQuestsTasks;
    std::function<void(const Value&)> dealQuests;
    std::function<void(const Value&)> updateMetadataQuest;
    std::function<void(const Value&)> onQuestUpdated;
    std::function<bool(const std::string& questId)> inShowingQuest;
    std::function<void()> stopHelp;
    std::function<bool()> inHelpingForNewUser;
    std::function<void()> doNextStep;

    // --- Screens that replies drive --------------------------------------------
    std::function<void(const std::string& activity)> finishActivity;
    std::function<void()> closeGiftBag;
    std::function<void()> updataGamble;
    std::function<void()> initGambleExchange;
    std::function<void()> strengthenUpdatetime;
    std::function<void(bool)> strengthenIsSuccess;
    std::function<void()> showStrengthenPopup;  // select the first piece and queue it

    // --- Battle world ---------------------------------------------------------
    std::function<void(const Value& winer)> setBattleWinner;
    // The current option's battle type and map id (-1 and "" when none).
    std::function<int()> battleType;
    std::function<std::string()> battleMapId;
    std::function<void(int type)> setBattleType;
    // The player's side of the battle world by cell (nine item ids or 0) and
    // the option's player formation id.
    std::function<Value()> battlePlayerTroops;
    std::function<int()> battleFormationId;

    // --- Cursors, analytics, social bridge -------------------------------------
    std::function<void()> setInvadeCursor;
    std::function<void()> removeAllCursors;
    std::function<void(const std::string& category, const std::string& action)> track;
    // The container user's name and small photo, when a container answers.
    std::function<std::optional<std::pair<std::string, std::string>>()> snsUser;
    std::function<void(std::function<void(const Value&)>)> requestVip;

    static BusinessServices& current();
};

// Installs a set for as long as it lives; the previous one comes back after.
class ScopedBusinessServices {
public:
    explicit ScopedBusinessServices(BusinessServices services = {});
    ~ScopedBusinessServices();
    ScopedBusinessServices(const ScopedBusinessServices&) = delete;
    ScopedBusinessServices& operator=(const ScopedBusinessServices&) = delete;
    BusinessServices& services() { return BusinessServices::current(); }

private:
    BusinessServices previous_;
};

// Calls a hook when it is set.
template <class Fn, class... Args>
void callHook(const Fn& fn, Args&&... args) {
    if (fn) fn(std::forward<Args>(args)...);
}

// The business text of a key.
std::string businessText(const std::string& key);

}  // namespace dvk
